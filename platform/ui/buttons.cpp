/*
 * Sets up the system's Button control as a push button or as one that keeps a check mark, and
 * passes a push button's clicks on as an event.
 */
#include "platform/ui/buttons.h"

#include "platform/text.h"

namespace platform {
namespace {

DWORD PushStyle(std::string_view caption) {
  // A caption such as "Save\r\nall" contains a line feed and so gets BS_MULTILINE, which lets the
  // control break the line.
  return WS_TABSTOP | BS_PUSHBUTTON | (Contains(caption, "\n") ? BS_MULTILINE : 0);
}

}  // namespace

Button::Button(UiWindow& parent, Bounds bounds, Settings settings)
    : Unit(parent, bounds,
           {.className = L"Button", .style = PushStyle(settings.caption), .text = settings.caption},
           {.disabled = settings.disabled}),
      onClicked_(std::move(settings.onClicked)) {}

void Button::OnCommand(int code) {
  if (code == BN_CLICKED) Raise(onClicked_);
}

CheckableButton::CheckableButton(UiWindow& parent, Bounds bounds, DWORD style, bool checked)
    : Unit(parent, bounds, {.className = L"Button", .style = WS_TABSTOP | style}) {
  Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace platform
