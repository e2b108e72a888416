// A tree whose items go by their 0-based position in a depth-first walk; -1 stands for none, and
// for the parent of a top-level item. No question about an item walks the tree.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "platform/ui/unit.h"

namespace platform {

class TreeBox : public Unit {
 public:
  static constexpr int kNone = -1;

  struct Settings {
    bool hidden = false;
    // Only on an item's label or icon.
    Event<> onDoubleClick;
    std::function<bool(int)> onLabelEditStarting;  // false refuses
    // With the typed text, or with none when the edit was cancelled. The item has not changed yet:
    // the handler gives it its text, and may as well remove it.
    Event<int, const std::optional<std::string>&> onLabelEditDone;
    Event<> onRightButtonUp;
  };

  TreeBox(UiWindow& parent, Bounds bounds, Settings settings);

  int Count() const { return static_cast<int>(items_.size()); }
  std::string ItemText(int index) const;
  int ParentIndex(int index) const;
  // 1 at the top; 0 for no item.
  int Level(int index) const;
  // The index just after the item's last descendant.
  int SubtreeEnd(int index) const;
  int SelectedIndex() const;
  // Differs after every change to the items.
  unsigned Revision() const { return revision_; }

  // Appends the parent's last child, and returns its index. Later items move up by one.
  int Add(int parent, std::string_view text);
  // With all below it.
  void Remove(int index);
  void SetItemText(int index, std::string_view text);
  void Select(int index);
  void Expand(int index);
  [[nodiscard]] bool StartLabelEdit(int index);
  // Takes what has been typed so far, and raises the event before it returns.
  void FinishLabelEdit();

 private:
  struct Item {
    HTREEITEM handle = nullptr;
    std::string text;
    Item* parent = nullptr;
    int index = 0;
    int descendants = 0;
  };

  struct FinishedEdit {
    int index;
    std::optional<std::string> text;
  };

  LRESULT HandleMessage(const Message& message) override;
  LRESULT OnNotify(const NMHDR& header) override;

  Item* At(int index) const;
  static int IndexOf(LPARAM itemData) { return reinterpret_cast<const Item*>(itemData)->index; }
  void Renumber(int from);
  TVHITTESTINFO HitAtMouse() const;
  // Also when the mouse is beside the item's label, or on its button.
  HTREEITEM ItemUnderMouse() const;
  void OnRightClick();
  void OnEndLabelEdit(const TVITEMA& item);
  void DeliverFinishedEdit();

  Settings settings_;
  std::vector<std::unique_ptr<Item>> items_;
  unsigned revision_ = 0;
  std::optional<FinishedEdit> finishedEdit_;
};

}  // namespace platform
