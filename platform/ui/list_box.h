// A list of texts in the order they were added. Indexes are 0-based, and -1 stands for none.
#pragma once

#include "platform/ui/unit.h"

namespace platform {

class ListBox : public Unit {
 public:
  struct Settings {
    std::vector<std::string> items;
    Event<> onSelected;
    Event<> onDoubleClick;
  };

  ListBox(UiWindow& parent, Bounds bounds, Settings settings);

  int Count() const { return static_cast<int>(Send(LB_GETCOUNT)); }
  int SelectedIndex() const { return Exists() ? static_cast<int>(Send(LB_GETCURSEL)) : -1; }
  int FocusedIndex() const { return static_cast<int>(Send(LB_GETCARETINDEX)); }
  std::string ItemText(int index) const;

  // Returns the new item's index.
  int Add(std::string_view text);
  // The item keeps its place and its selection.
  void SetItemText(int index, std::string_view text);
  // Raises no event.
  void Select(int index) { Send(LB_SETCURSEL, index); }
  void Remove(int index) { Send(LB_DELETESTRING, index); }
  void Clear() { Send(LB_RESETCONTENT); }

 private:
  void OnCommand(int code) override;

  Event<> onSelected_;
  Event<> onDoubleClick_;
};

}  // namespace platform
