// Where a control is painted before it is shown: a copy of its background, with a graphics on it.
#pragma once

#include <windows.h>

#include "gdiplus/drawing.h"
#include "platform/handle.h"
#include "skin/core/memory_dc.h"
#include "skin/core/paint_permit.h"

namespace skin {

// Magenta. What a painter fills with it, a keyed copy leaves as it is on the screen.
inline constexpr COLORREF kKeyColor = 0xFF00FF;

// Lives for one painting: the program's exit waits for it. Its own corner is 0, 0.
class Surface : platform::Pinned {
 public:
  // Over what lies behind `rect`, which is in the control's window coordinates.
  Surface(HWND control, const RECT& rect);

  // False for a control without a background or a size, and after the skin's shutdown. The painter
  // then returns without touching GDI+.
  explicit operator bool() const { return static_cast<bool>(graphics_); }

  int Width() const { return size_.cx; }
  int Height() const { return size_.cy; }
  gp::RectF Area() const;
  gp::GpGraphics& Graphics() { return graphics_; }
  // For drawing with GDI over what GDI+ has drawn so far.
  HDC Dc();

  // White over everything inside the clip: at SkinVeilAlpha for transparent controls, else opaque.
  void Veil();

  void CopyTo(HDC target, int x = 0, int y = 0);
  void CopyKeyedTo(HDC target, COLORREF key = kKeyColor, int x = 0, int y = 0);

 private:
  PaintPermit permit_;
  SIZE size_;
  MemoryDc dc_;
  gp::GpGraphics graphics_;
};

}  // namespace skin
