#include "platform/ui/tree_box.h"

#include <windowsx.h>

#include "platform/text.h"

namespace platform {
namespace {

constexpr DWORD kTreeStyle = WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                             TVS_EDITLABELS | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP;

// Posted to the tree. The control is in the middle of its own work when it reports the end of a
// label edit, which is no time for a handler to remove the item or open a message box.
constexpr UINT kLabelEditFinishedMessage = WM_APP + 3;

}  // namespace

TreeBox::TreeBox(UiWindow& parent, Bounds bounds, Settings settings)
    : Unit(parent, bounds, {WC_TREEVIEWW, kTreeStyle, WS_EX_CLIENTEDGE},
           {.hidden = settings.hidden}),
      settings_(std::move(settings)) {
  Send(TVM_SETUNICODEFORMAT, FALSE);
}

std::string TreeBox::ItemText(int index) const {
  const Item* const item = At(index);
  return item ? item->text : std::string();
}

int TreeBox::ParentIndex(int index) const {
  const Item* const item = At(index);
  return item && item->parent ? item->parent->index : kNone;
}

int TreeBox::Level(int index) const {
  int level = 0;
  for (const Item* item = At(index); item; item = item->parent) ++level;
  return level;
}

int TreeBox::SubtreeEnd(int index) const {
  const Item* const item = At(index);
  return item ? index + item->descendants + 1 : Count();
}

int TreeBox::SelectedIndex() const {
  TVITEMW item{.mask = TVIF_PARAM,
               .hItem = reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, TVGN_CARET))};
  return item.hItem && Send(TVM_GETITEMW, 0, &item) ? IndexOf(item.lParam) : kNone;
}

int TreeBox::Add(int parent, std::string_view text) {
  Item* const parentItem = At(parent);
  const int index = SubtreeEnd(parent);
  Item& item = **items_.insert(items_.begin() + index, std::make_unique<Item>());
  item.text = text;
  item.parent = parentItem;
  for (Item* above = parentItem; above; above = above->parent) ++above->descendants;
  Renumber(index);

  std::wstring label = ToWide(text);
  TVINSERTSTRUCTW insertion{.hParent = parentItem ? parentItem->handle : TVI_ROOT,
                            .hInsertAfter = TVI_LAST,
                            .item = {.mask = TVIF_TEXT | TVIF_PARAM,
                                     .pszText = label.data(),
                                     .lParam = reinterpret_cast<LPARAM>(&item)}};
  item.handle = reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, &insertion));
  Invalidate();
  return index;
}

void TreeBox::Remove(int index) {
  const Item* const item = At(index);
  if (!item) return;
  if (item->handle) Send(TVM_DELETEITEM, 0, item->handle);  // a null handle would mean all
  const int removed = item->descendants + 1;
  for (Item* above = item->parent; above; above = above->parent) above->descendants -= removed;
  items_.erase(items_.begin() + index, items_.begin() + index + removed);
  Renumber(index);
  Invalidate();
}

void TreeBox::SetItemText(int index, std::string_view text) {
  Item* const item = At(index);
  if (!item) return;
  item->text = text;
  ++revision_;
  std::wstring label = ToWide(text);
  TVITEMW change{.mask = TVIF_TEXT, .hItem = item->handle, .pszText = label.data()};
  Send(TVM_SETITEMW, 0, &change);
}

void TreeBox::Select(int index) {
  if (const Item* item = At(index)) Send(TVM_SELECTITEM, TVGN_CARET, item->handle);
}

void TreeBox::Expand(int index) {
  if (const Item* item = At(index)) Send(TVM_EXPAND, TVE_EXPAND, item->handle);
}

bool TreeBox::StartLabelEdit(int index) {
  const Item* const item = At(index);
  if (!item) return false;
  Focus();
  Send(TVM_ENSUREVISIBLE, 0, item->handle);
  return Send(TVM_EDITLABELW, 0, item->handle) != 0;
}

void TreeBox::FinishLabelEdit() {
  if (Send(TVM_GETEDITCONTROL)) Send(TVM_ENDEDITLABELNOW, FALSE);
  DeliverFinishedEdit();
}

LRESULT TreeBox::HandleMessage(const Message& message) {
  if (message.id == kLabelEditFinishedMessage) DeliverFinishedEdit();
  return Unit::HandleMessage(message);
}

LRESULT TreeBox::OnNotify(const NMHDR& header) {
  const auto edited = [&] { return reinterpret_cast<const NMTVDISPINFOA&>(header).item; };
  switch (header.code) {
    case NM_DBLCLK:
      // Beside a label a click selects nothing, so the selected item is not the one clicked.
      if (HitAtMouse().flags & TVHT_ONITEM) Raise(settings_.onDoubleClick);
      break;
    case NM_RCLICK: OnRightClick(); return TRUE;
    case TVN_BEGINLABELEDITA:
      return !settings_.onLabelEditStarting ||
             !settings_.onLabelEditStarting(IndexOf(edited().lParam));
    case TVN_ENDLABELEDITA: OnEndLabelEdit(edited()); break;
    default: break;
  }
  return FALSE;
}

TreeBox::Item* TreeBox::At(int index) const {
  return index >= 0 && index < Count() ? items_[index].get() : nullptr;
}

void TreeBox::Renumber(int from) {
  for (int index = from; index < Count(); ++index) items_[index]->index = index;
  ++revision_;
}

TVHITTESTINFO TreeBox::HitAtMouse() const {
  const DWORD position = GetMessagePos();
  TVHITTESTINFO hit{.pt = {GET_X_LPARAM(position), GET_Y_LPARAM(position)}};
  ScreenToClient(Handle(), &hit.pt);
  Send(TVM_HITTEST, 0, &hit);
  return hit;
}

HTREEITEM TreeBox::ItemUnderMouse() const { return HitAtMouse().hItem; }

// The control marks the item under a right click as if it were selected but leaves the selection
// where it was, so a menu's "delete" would hit another item than the one the user sees marked.
void TreeBox::OnRightClick() {
  if (const HTREEITEM item = ItemUnderMouse()) Send(TVM_SELECTITEM, TVGN_CARET, item);
  Raise(settings_.onRightButtonUp);
}

void TreeBox::OnEndLabelEdit(const TVITEMA& item) {
  finishedEdit_ = FinishedEdit{.index = IndexOf(item.lParam)};
  if (item.pszText) finishedEdit_->text = item.pszText;
  PostMessageW(Handle(), kLabelEditFinishedMessage, 0, 0);
}

void TreeBox::DeliverFinishedEdit() {
  if (const auto edit = std::exchange(finishedEdit_, std::nullopt)) {
    Raise(settings_.onLabelEditDone, edit->index, edit->text);
  }
}

}  // namespace platform
