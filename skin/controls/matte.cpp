#include "skin/controls/matte.h"

#include <cstddef>
#include <span>

#include "skin/core/memory_dc.h"
#include "skin/core/surface.h"

namespace skin {
namespace {

// Each channel is full in one of the two keys and empty in the other.
constexpr COLORREF kCounterKeyColor = RGB(0, 255, 0);

std::span<RGBQUAD> PixelsOf(HDC dc) {
  GdiFlush();
  BITMAP bitmap{};
  GetObjectW(BitmapOf(dc), sizeof bitmap, &bitmap);
  return {static_cast<RGBQUAD*>(bitmap.bmBits),
          static_cast<std::size_t>(bitmap.bmWidth) * bitmap.bmHeight};
}

MemoryDc PaintOn(COLORREF key, SIZE size, const std::function<void(HDC, COLORREF)>& paint) {
  MemoryDc dc = MakeMemoryDC(size.cx, size.cy);
  if (!dc) return {};
  const RECT all{0, 0, size.cx, size.cy};
  FillRect(dc.Get(), &all, platform::OwnedBrush(CreateSolidBrush(key)).Get());
  SetBkColor(dc.Get(), key);
  paint(dc.Get(), key);
  return dc;
}

// What lies between the result on an empty channel and that on a full one is what shows through.
BYTE Blend(int behind, int onEmpty, int onFull) {
  return static_cast<BYTE>(onEmpty + (onFull - onEmpty) * behind / 255);
}

}  // namespace

void PaintSeeThrough(HDC background, const std::function<void(HDC, COLORREF)>& paint) {
  const MemoryDc first = PaintOn(kCounterKeyColor, SizeOf(background), paint);
  const MemoryDc second = PaintOn(kKeyColor, SizeOf(background), paint);
  if (!first || !second) return;

  const std::span<const RGBQUAD> onGreen = PixelsOf(first.Get());
  const std::span<const RGBQUAD> onMagenta = PixelsOf(second.Get());
  for (std::size_t i = 0; RGBQUAD & pixel : PixelsOf(background)) {
    pixel.rgbRed = Blend(pixel.rgbRed, onGreen[i].rgbRed, onMagenta[i].rgbRed);
    pixel.rgbGreen = Blend(pixel.rgbGreen, onMagenta[i].rgbGreen, onGreen[i].rgbGreen);
    pixel.rgbBlue = Blend(pixel.rgbBlue, onGreen[i].rgbBlue, onMagenta[i].rgbBlue);
    ++i;
  }
}

}  // namespace skin
