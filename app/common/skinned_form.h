// The base of the windows that wear the skin: their labels show the skin's background.
#pragma once

#include "platform/ui/form.h"

namespace app {

class SkinnedForm : public platform::Form {
 public:
  void PaintBackdrop(HWND unit, HDC dc) const override;

 protected:
  using Form::Form;
};

}  // namespace app
