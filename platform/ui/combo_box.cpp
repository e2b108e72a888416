#include "platform/ui/combo_box.h"

#include "platform/text.h"

namespace platform {
namespace {

constexpr int kDroppedHeight = 400;
constexpr WPARAM kSelectionField = static_cast<WPARAM>(-1);
constexpr WPARAM kWholeList = static_cast<WPARAM>(-1);

DWORD ComboStyle(bool editable) {
  return WS_TABSTOP | WS_VSCROLL | (editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST);
}

}  // namespace

ComboBox::ComboBox(UiWindow& parent, Bounds bounds, Settings settings)
    : Unit(parent, {bounds.left, bounds.top, bounds.width, kDroppedHeight},
           {.className = L"ComboBox", .style = ComboStyle(settings.editable)}),
      onSelected_(std::move(settings.onSelected)),
      onTextEdited_(std::move(settings.onTextEdited)) {
  FitHeight(bounds.height);
  if (settings.listWidth > 0) Send(CB_SETDROPPEDWIDTH, settings.listWidth);
  for (const std::string& item : settings.items) Add(item);
  if (settings.editable) Send(WM_SETTEXT, 0, ToWide(settings.text).c_str());
  if (settings.selectedIndex >= 0) Send(CB_SETCURSEL, settings.selectedIndex);
}

void ComboBox::Add(std::string_view text) { Send(CB_ADDSTRING, 0, ToWide(text).c_str()); }

void ComboBox::Select(int index) {
  const std::string shown = Text();
  if (Send(CB_SETCURSEL, index) == CB_ERR) SetText(shown);
}

int ComboBox::IndexOf(std::string_view text) const {
  return static_cast<int>(Send(CB_FINDSTRINGEXACT, kWholeList, ToWide(text).c_str()));
}

void ComboBox::OnCommand(int code) {
  if (code == CBN_KILLFOCUS) HideSelection();
  if (code == CBN_EDITCHANGE) Raise(onTextEdited_);
  if (code != CBN_SELCHANGE) return;
  // The control tells of a choice before it shows it, and the handler wants to read the new text.
  Select(SelectedIndex());
  Raise(onSelected_);
}

// The system makes the box of an editable combo box show its selection without the focus too, so a
// name left highlighted there would look as if the keyboard were still in it.
void ComboBox::HideSelection() {
  COMBOBOXINFO parts{.cbSize = sizeof parts};
  if (GetComboBoxInfo(Handle(), &parts) && parts.hwndItem != Handle()) {
    SendMessageW(parts.hwndItem, EM_SETSEL, static_cast<WPARAM>(-1), 0);
  }
}

// The closed height follows from that of the selection field, plus a frame that varies.
void ComboBox::FitHeight(int height) {
  Send(CB_SETITEMHEIGHT, kSelectionField, height);
  const int frame = Height() - height;
  Send(CB_SETITEMHEIGHT, kSelectionField, height - frame);
}

}  // namespace platform
