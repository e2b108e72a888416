// Painting steps that several control families have in common.
#pragma once

#include <windows.h>

#include "platform/handle.h"
#include "skin/core/drawing.h"
#include "skin/core/picture.h"
#include "skin/core/surface.h"

namespace skin {

// A line one pixel wide along the edge of the surface.
void OutlineEdge(Surface& surface, gp::Argb color);
void DrawCentred(Surface& surface, const Picture& picture, const gp::RectF& area);

struct TrackLook {
  bool vertical;
  int outlineAlpha;
  int innerCorner;
};

// The rounded, shaded box under a trackbar or a progress bar. It takes the whole surface.
void DrawTrack(Surface& surface, const TrackLook& look);

// Over the whole window, frame included.
void CopyToWindow(Surface& surface, HWND control);
// Copies all of a picture that MakeMemoryDC made.
void CopyPicture(HDC picture, HDC target, POINT at = {});

// The answer to a WM_ERASEBKGND that leaves the background to the painting that follows.
LRESULT EraseTransparently(WPARAM dc);

// The answer to a WM_PAINT for a control whose painter draws all of it, whatever is dirty.
template <typename Entry>
LRESULT PaintWhole(const Entry& control, void (*paint)(const Entry&)) {
  const platform::PaintDc validated(control.window);
  paint(control);
  return 0;
}

}  // namespace skin
