/*
 * Paints a swatch of the current colour with an arrow beside it, and opens the system's colour
 * dialog on a click or the space bar. Both ways lead to Choose, which stores the answer through
 * SetColor and then raises the event. SetColor by itself stores and repaints but raises nothing.
 */
#include "platform/ui/color_picker.h"

#include <commdlg.h>

namespace platform {
namespace {

constexpr int kSwatchMargin = 4;
constexpr int kArrowZoneWidth = 14;
constexpr int kArrowRows = 4;

void PaintArrow(HDC dc, POINT centre) {
  for (int row = 0; row < kArrowRows; ++row) {
    // The reach runs 3, 2, 1, 0, so the rows are 7, 5, 3 and 1 pixels wide and the arrow points
    // down.
    const int reach = kArrowRows - 1 - row;
    const int y = centre.y - kArrowRows / 2 + row;
    const RECT line{centre.x - reach, y, centre.x + reach + 1, y + 1};
    FillRect(dc, &line, GetSysColorBrush(COLOR_BTNTEXT));
  }
}

}  // namespace

ColorPicker::ColorPicker(UiWindow& parent, Bounds bounds, Settings settings)
    : PaintedUnit(parent, bounds, {.className = L"VelorinColorPicker", .style = WS_TABSTOP},
                  {.hidden = settings.hidden}),
      color_(settings.color),
      onChanged_(std::move(settings.onChanged)) {
  customColors_.fill(RGB(255, 255, 255));
}

void ColorPicker::SetColor(COLORREF color) {
  color_ = color;
  Invalidate();
}

void ColorPicker::Paint(HDC dc, const RECT& client) {
  const bool focused = GetFocus() == Handle();
  FrameRect(dc, &client, GetSysColorBrush(focused ? COLOR_HIGHLIGHT : COLOR_BTNSHADOW));

  const RECT swatch{kSwatchMargin, kSwatchMargin,
                    client.right - kArrowZoneWidth - kSwatchMargin / 2,
                    client.bottom - kSwatchMargin};
  FillRect(dc, &swatch, OwnedBrush(CreateSolidBrush(color_)).Get());
  FrameRect(dc, &swatch, GetSysColorBrush(COLOR_3DDKSHADOW));
  // In a client area 60 wide the swatch ends at 44, so the arrow is centred on 51.
  PaintArrow(dc, {(swatch.right + client.right) / 2 - 1, client.bottom / 2});
}

LRESULT ColorPicker::HandleMessage(const Message& message) {
  switch (message.id) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS: Invalidate(); break;
    case WM_LBUTTONDOWN: SetCapture(Handle()); break;
    case WM_LBUTTONUP:
      // The capture shows that the press began here; it is given up before the modal dialog needs
      // the mouse.
      if (GetCapture() == Handle() && ReleaseCapture()) Choose();
      break;
    case WM_KEYUP:
      if (message.wParam == VK_SPACE) Choose();
      break;
    default: break;
  }
  return PaintedUnit::HandleMessage(message);
}

void ColorPicker::Choose() {
  CHOOSECOLORW dialog{.lStructSize = sizeof dialog,
                      .hwndOwner = OwningForm().Handle(),
                      .rgbResult = color_,
                      .lpCustColors = customColors_.data(),
                      .Flags = CC_RGBINIT | CC_FULLOPEN};
  // Cancelling, like a dialog that fails to open, keeps the colour and raises no event.
  if (!ChooseColorW(&dialog)) return;
  SetColor(dialog.rgbResult);
  Raise(onChanged_);
}

}  // namespace platform
