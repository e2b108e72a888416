#include "platform/ui/trans_label.h"

#include <algorithm>

#include "platform/window.h"

namespace platform {
namespace {

int CaptionWidth(HWND label) {
  const std::wstring caption = WideTextOf(label);
  const WindowDc dc(label);
  const Selected font(dc.Get(), DefaultFont());
  SIZE size{};
  GetTextExtentPoint32W(dc.Get(), caption.c_str(), static_cast<int>(caption.size()), &size);
  return size.cx;
}

}  // namespace

TransLabel::TransLabel(UiWindow& parent, Bounds bounds, Settings settings)
    : PaintedUnit(parent, bounds, {.className = L"VelorinTransLabel", .text = settings.caption},
                  {.hidden = settings.hidden}),
      overflow_(settings.overflow) {
  // A label may lie over a group box that it is not a child of.
  SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TransLabel::SetText(std::string_view text) {
  if (text == Text()) return;
  PaintedUnit::SetText(text);
  if (overflow_ == Overflow::Widen) SetWidth(std::max(Width(), CaptionWidth(Handle())));
}

void TransLabel::Paint(HDC dc, const RECT& client) {
  RECT area = client;
  const UINT layout = overflow_ == Overflow::Wrap ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE;
  DrawTextW(dc, WideTextOf(Handle()).c_str(), -1, &area, DT_NOPREFIX | layout);
}

LRESULT TransLabel::HandleMessage(const Message& message) {
  if (message.id == WM_SETTEXT) Invalidate();
  return PaintedUnit::HandleMessage(message);
}

}  // namespace platform
