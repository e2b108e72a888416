/*
 * Drawing shared by the skinned controls: some helpers paint into a Surface, others carry finished
 * pictures to a window or DC or prepare a DC for erasing.
 */
#include "skin/controls/painting.h"

#include "skin/core/memory_dc.h"

namespace skin {

// One less than the size, because a one-pixel pen also covers the far edge: on a surface 20 wide,
// columns 0 to 19.
void OutlineEdge(Surface& surface, gp::Argb color) {
  surface.Graphics().DrawRectangle(gp::GpPen(color, 1), 0, 0, surface.Width() - 1,
                                   surface.Height() - 1);
}

void DrawCentred(Surface& surface, const Picture& picture, const gp::RectF& area) {
  const SIZE size = picture.Size();
  picture.Draw(surface.Graphics(), area.x + (area.width - size.cx) / 2,
               area.y + (area.height - size.cy) / 2);
}

void DrawTrack(Surface& surface, const TrackLook& look) {
  const float right = surface.Width() - 1;
  const float bottom = surface.Height() - 1;
  // The gradient runs across the track: left to right when it is vertical, top to bottom
  // otherwise.
  const gp::PointF farSide = look.vertical ? gp::PointF{right, 0} : gp::PointF{0, bottom};
  Outline(surface.Graphics(), RoundRectPath(0, 0, right, bottom, 5), Black(look.outlineAlpha));
  surface.Graphics().FillPath(gp::GpLineGradient({0, 0}, farSide, White(160), Black(30)),
                              RoundRectPath(1, 1, right - 1, bottom - 1, look.innerCorner));
}

void CopyToWindow(Surface& surface, HWND control) {
  surface.CopyTo(platform::WindowDc(control, platform::WindowDc::Area::Whole).Get());
}

void CopyPicture(HDC picture, HDC target, POINT at) {
  const SIZE size = SizeOf(picture);
  BitBlt(target, at.x, at.y, size.cx, size.cy, picture, 0, 0, SRCCOPY);
}

LRESULT EraseTransparently(WPARAM dc) {
  SetBkMode(reinterpret_cast<HDC>(dc), TRANSPARENT);
  // Nonzero tells Windows that the background is done, so it is not erased again.
  return 1;
}

}  // namespace skin
