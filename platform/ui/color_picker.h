// Shows a colour; a click or the space bar opens the system's dialog to choose another.
#pragma once

#include <array>

#include "platform/ui/unit.h"

namespace platform {

class ColorPicker : public PaintedUnit {
 public:
  struct Settings {
    COLORREF color = RGB(0, 0, 0);
    bool hidden = false;
    Event<> onChanged;  // whenever the user confirms a colour, even the one shown
  };

  ColorPicker(UiWindow& parent, Bounds bounds, Settings settings);

  COLORREF Color() const { return color_; }
  void SetColor(COLORREF color);

 private:
  void Paint(HDC dc, const RECT& client) override;
  LRESULT HandleMessage(const Message& message) override;
  void Choose();

  COLORREF color_;
  std::array<COLORREF, 16> customColors_{};
  Event<> onChanged_;
};

}  // namespace platform
