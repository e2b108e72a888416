// Painting steps that several control families have in common.
#pragma once

#include <windows.h>

#include <optional>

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

// What a family whose painter draws the whole window does with a WM_NCPAINT.
enum class FramePainting {
  Painted,              // with the rest, and answered 1
  PaintedAnsweredZero,  // with the rest, and answered as the system's own frame painting is
  Blank,                // not at all, and answered 1
  PassedOn,             // by the control itself
};

// The answers of such a family to the messages that ask for painting: WM_PAINT, WM_ERASEBKGND and
// WM_NCPAINT as `frame` says. A WM_MOVE paints too, since what lies behind the control is another
// picture now, and then gives nothing, like every other message, so that it is passed on.
template <typename Entry>
std::optional<LRESULT> AnswerPaintMessage(const Entry& control, UINT message, WPARAM wParam,
                                          void (*paint)(const Entry&),
                                          FramePainting frame = FramePainting::Painted) {
  switch (message) {
    case WM_PAINT: return PaintWhole(control, paint);
    case WM_ERASEBKGND: return EraseTransparently(wParam);
    case WM_NCPAINT:
      if (frame == FramePainting::PassedOn) break;
      if (frame != FramePainting::Blank) paint(control);
      return frame == FramePainting::PaintedAnsweredZero ? 0 : 1;
    case WM_MOVE: paint(control); break;
  }
  return std::nullopt;
}

}  // namespace skin
