#include "gdiplus/bitmap.h"

#include "gdiplus/flat_call.h"
#include "gdiplus/graphics.h"

namespace gp {
namespace {

// Only GDI+ 1.1 has this function, so it cannot be linked.
auto FindApplyEffect() {
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"gdiplus.dll"), "GdipBitmapApplyEffect");
  return reinterpret_cast<decltype(&GdipBitmapApplyEffect)>(reinterpret_cast<void*>(found));
}

}  // namespace

bool GpBitmap::Create(int width, int height, PixelFormat format) {
  return CreateFromScan0(width, height, 0, format);
}

bool GpBitmap::CreateFromScan0(int width, int height, int stride, PixelFormat format,
                               void* pixels) {
  return Make(*this, GdipCreateBitmapFromScan0, width, height, stride, format,
              static_cast<BYTE*>(pixels));
}

bool GpBitmap::CreateFromFile(std::string_view path, bool correctColors) {
  return CreateFromFileW(TextToWide(path), correctColors);
}

bool GpBitmap::CreateFromFileW(const std::wstring& path, bool correctColors) {
  return Make(*this, correctColors ? GdipCreateBitmapFromFileICM : GdipCreateBitmapFromFile,
              path.c_str());
}

bool GpBitmap::CreateFromBytes(platform::ByteView bytes, bool correctColors) {
  const Source source = Reopen(bytes);
  const auto create = correctColors ? GdipCreateBitmapFromStreamICM : GdipCreateBitmapFromStream;
  return Hold(Read<Gdiplus::GpBitmap*>(create, source.Get()), source);
}

bool GpBitmap::CreateFromGraphics(int width, int height, const GpGraphics& graphics) {
  return Make(*this, GdipCreateBitmapFromGraphics, width, height, graphics);
}

bool GpBitmap::CreateFromGdiDib(const BITMAPINFO* info, void* pixels) {
  return Make(*this, GdipCreateBitmapFromGdiDib, info, pixels);
}

bool GpBitmap::CreateFromHBITMAP(HBITMAP bitmap, HPALETTE palette) {
  return Make(*this, GdipCreateBitmapFromHBITMAP, bitmap, palette);
}

bool GpBitmap::CreateFromHICON(HICON icon) { return Make(*this, GdipCreateBitmapFromHICON, icon); }

bool GpBitmap::CreateFromResource(HINSTANCE instance, const wchar_t* name) {
  return Make(*this, GdipCreateBitmapFromResource, instance, name);
}

platform::OwnedBitmap GpBitmap::GetHBITMAP(Argb background) const {
  HBITMAP bitmap = nullptr;
  const bool made = Call(GdipCreateHBITMAPFromBitmap, *this, &bitmap, background);
  return platform::OwnedBitmap(made ? bitmap : nullptr);
}

platform::OwnedIcon GpBitmap::GetHICON() const {
  return platform::OwnedIcon(Read<HICON>(GdipCreateHICONFromBitmap, *this));
}

bool GpBitmap::CloneArea(const RectF& area, PixelFormat format, GpBitmap& target) const {
  return ShareSource(Read<Gdiplus::GpBitmap*>(GdipCloneBitmapArea, area.x, area.y, area.width,
                                              area.height, format, *this),
                     target);
}

bool GpBitmap::CloneAreaI(const Rect& area, PixelFormat format, GpBitmap& target) const {
  return ShareSource(Read<Gdiplus::GpBitmap*>(GdipCloneBitmapAreaI, area.x, area.y, area.width,
                                              area.height, format, *this),
                     target);
}

bool GpBitmap::LockBits(const Rect& area, unsigned flags, PixelFormat format, BitmapData& data) {
  return Call(GdipBitmapLockBits, *this, &area, flags, format, &data);
}

bool GpBitmap::UnlockBits(BitmapData& data) { return Call(GdipBitmapUnlockBits, *this, &data); }

Argb GpBitmap::GetPixel(int x, int y) const { return Read<Argb>(GdipBitmapGetPixel, *this, x, y); }

bool GpBitmap::SetPixel(int x, int y, Argb color) {
  return Call(GdipBitmapSetPixel, *this, x, y, color);
}

bool GpBitmap::SetResolution(float dpiX, float dpiY) {
  return Call(GdipBitmapSetResolution, *this, dpiX, dpiY);
}

bool GpBitmap::ApplyEffect(Effect& effect, std::optional<RECT> area) {
  effect.auxData.Reset();
  effect.auxDataSize = 0;
  const auto apply = FindApplyEffect();
  if (!apply) return Record(NotImplemented);
  void* auxData = nullptr;
  const bool applied = Call(apply, *this, effect.native, AddressOf(area), effect.wantsAuxData,
                            &auxData, &effect.auxDataSize);
  effect.auxData.Reset(auxData);
  return applied;
}

}  // namespace gp
