#include "platform/ui/list_box.h"

#include "platform/text.h"

namespace platform {

constexpr DWORD kListStyle = WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

ListBox::ListBox(UiWindow& parent, Bounds bounds, Settings settings)
    : Unit(parent, bounds, {L"ListBox", kListStyle, WS_EX_CLIENTEDGE}),
      onSelected_(std::move(settings.onSelected)),
      onDoubleClick_(std::move(settings.onDoubleClick)) {
  for (const std::string& item : settings.items) Add(item);
}

std::string ListBox::ItemText(int index) const {
  if (index < 0 || index >= Count()) return {};
  std::wstring text(Send(LB_GETTEXTLEN, index), L'\0');
  text.resize(Send(LB_GETTEXT, index, text.data()));
  return FromWide(text);
}

int ListBox::Add(std::string_view text) {
  return static_cast<int>(Send(LB_ADDSTRING, 0, ToWide(text).c_str()));
}

void ListBox::SetItemText(int index, std::string_view text) {
  if (index < 0 || index >= Count()) return;
  const int selected = SelectedIndex();
  const LRESULT top = Send(LB_GETTOPINDEX);
  Remove(index);
  Send(LB_INSERTSTRING, index, ToWide(text).c_str());
  Select(selected);
  Send(LB_SETTOPINDEX, top);
  Invalidate();
}

void ListBox::OnCommand(int code) {
  if (code == LBN_SELCHANGE) Raise(onSelected_);
  if (code == LBN_DBLCLK) Raise(onDoubleClick_);
}

}  // namespace platform
