// Push buttons, check boxes and radio boxes.
#pragma once

#include "platform/ui/unit.h"

namespace platform {

class Button : public Unit {
 public:
  struct Settings {
    std::string_view caption;  // "\r\n" starts a second line
    bool disabled = false;
    Event<> onClicked;
  };

  Button(UiWindow& parent, Bounds bounds, Settings settings);

 private:
  void OnCommand(int code) override;

  Event<> onClicked_;
};

class CheckableButton : public Unit {
 public:
  bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }

 protected:
  CheckableButton(UiWindow& parent, Bounds bounds, DWORD style, bool checked);
};

class CheckBox : public CheckableButton {
 public:
  CheckBox(UiWindow& parent, Bounds bounds)
      : CheckableButton(parent, bounds, BS_AUTOCHECKBOX, false) {}
};

// The radio boxes of one parent are a group.
class RadioBox : public CheckableButton {
 public:
  struct Settings {
    bool checked = false;
  };

  RadioBox(UiWindow& parent, Bounds bounds, Settings settings)
      : CheckableButton(parent, bounds, BS_AUTORADIOBUTTON, settings.checked) {}
};

}  // namespace platform
