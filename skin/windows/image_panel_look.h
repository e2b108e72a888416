// How an image panel looks, and the painters of its layers. Nothing here knows a window.
#pragma once

#include <windows.h>

#include "skin/core/picture.h"

namespace skin {

enum class PanelShape {
  Rectangle,
  RoundRectangle,
  HorizontalSeparator,
  VerticalSeparator,
  Ellipse
};
enum class FrameLayout { AllSides, Top, Bottom, Left, Right, None };
enum class PicturePlacement { TopLeft, TopRight, Centred, Stretched, Tiled };

// The way from the first colour to the second. The last two begin at both edges and reach an even
// mix of the colours in the middle.
enum class GradientMode { None, Down, Up, Rightward, Leftward, FromSides, FromTopAndBottom };

struct Tint {
  COLORREF color;
  BYTE alpha;
};

struct PanelLook {
  PanelShape shape = PanelShape::RoundRectangle;
  FrameLayout frameLayout = FrameLayout::None;
  int frameWidth = 6;  // also the corner size of the rounded shape
  Tint frameTint{0, 255};
  bool outlined = false;
  Tint outlineTint{0, 150};
  COLORREF separatorColor = 0;
  Picture picture{};
  PicturePlacement placement = PicturePlacement::TopLeft;
  GradientMode gradient = GradientMode::None;
  Tint gradientStart{0xFFFFFF, 120};
  Tint gradientEnd{0xFFFFFF, 120};
};

// What the frame band leaves of a client area of this size.
RECT PictureArea(const PanelLook& look, SIZE client);

// The frame band, the picture or separator, and the gradient overlay. A picture or separator
// leaves its shape as the clip, and a frame band leaves smoothing on, for all that is drawn later.
void DrawPanelGround(gp::GpGraphics& graphics, const PanelLook& look, SIZE client);
void DrawPanelOutline(gp::GpGraphics& graphics, const PanelLook& look, SIZE client);

// Only the piece of the picture that lies in `rect`.
void RedrawPanelPicture(gp::GpGraphics& graphics, const PanelLook& look, SIZE client,
                        const RECT& rect);

}  // namespace skin
