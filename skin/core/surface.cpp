#include "skin/core/surface.h"

#include <span>

#include "platform/window.h"
#include "skin/core/background.h"
#include "skin/core/drawing.h"
#include "skin/core/settings.h"

namespace skin {

Surface::Surface(HWND control, const RECT& rect)
    : size_{platform::Width(rect), platform::Height(rect)} {
  if (permit_) dc_ = CreateControlBackground(control, rect);
  if (dc_) graphics_.CreateFromHdc(dc_.Get());
}

gp::RectF Surface::Area() const { return MakeRectF(0, 0, Width(), Height()); }

HDC Surface::Dc() {
  if (graphics_) graphics_.Flush(gp::FlushIntentionSync);
  return dc_.Get();
}

void Surface::Veil() {
  Fill(graphics_, Area(), SkinTransparentControls ? White(SkinVeilAlpha) : White());
}

void Surface::CopyTo(HDC target, int x, int y) {
  BitBlt(target, x, y, Width(), Height(), Dc(), 0, 0, SRCCOPY);
}

void Surface::CopyKeyedTo(HDC target, COLORREF key, int x, int y) {
  // GDI+ leaves alpha in the top byte, and Windows compares all four bytes with the key.
  DIBSECTION section{};
  if (!GetObjectW(BitmapOf(Dc()), sizeof section, &section)) return;
  GdiFlush();
  const std::span pixels(static_cast<RGBQUAD*>(section.dsBm.bmBits),
                         static_cast<std::size_t>(Width()) * Height());
  for (RGBQUAD& pixel : pixels) pixel.rgbReserved = 0;
  TransparentBlt(target, x, y, Width(), Height(), dc_.Get(), 0, 0, Width(), Height(), key);
}

}  // namespace skin
