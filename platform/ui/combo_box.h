// A drop-down list, with or without a box to type in. Indexes are 0-based; -1 stands for none.
#pragma once

#include "platform/ui/unit.h"

namespace platform {

class ComboBox : public Unit {
 public:
  struct Settings {
    bool editable = false;
    std::string_view text;
    std::vector<std::string> items;
    int selectedIndex = -1;
    int listWidth = 0;  // where the list must be wider than the box
    Event<> onSelected;
    Event<> onTextEdited;
  };

  ComboBox(UiWindow& parent, Bounds bounds, Settings settings);

  void Add(std::string_view text);
  int SelectedIndex() const { return Exists() ? static_cast<int>(Send(CB_GETCURSEL)) : -1; }
  // An index outside the list selects nothing and leaves the text that is shown.
  void Select(int index);
  int IndexOf(std::string_view text) const;

 private:
  void OnCommand(int code) override;
  void FitHeight(int height);
  void HideSelection();

  Event<> onSelected_;
  Event<> onTextEdited_;
};

}  // namespace platform
