// A menu of a form: popped up at the mouse, or shown in the form's menu bar.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/form.h"

namespace platform {

struct Shortcut {
  int key = 0;  // a letter or VK_F1 to VK_F12; 0 for none
  bool control = false;
  bool shift = false;

  bool operator==(const Shortcut&) const = default;
};

class Menu : Pinned {
 public:
  struct Item {
    std::string caption;
    std::function<void()> onChosen;
    Shortcut shortcut;  // works whenever the form is active, whether or not the menu is shown
  };

  // With a `barCaption` the menu stands in the form's menu bar.
  Menu(Form& form, std::vector<Item> items, std::string_view barCaption = {});
  ~Menu();

  void PopUp();

  // Each runs the item that answers to it, and tells whether there was one.
  bool RunCommand(UINT id);
  bool RunShortcut(Shortcut pressed);

 private:
  OwnedMenu Build() const;

  Form& form_;
  std::vector<Item> items_;
  UINT firstId_;
};

}  // namespace platform
