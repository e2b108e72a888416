// An image made of pixels.
#pragma once

#include <optional>

#include "gdiplus/image.h"

namespace gp {

class GpGraphics;

using BitmapData = Gdiplus::BitmapData;

// A native effect, which stays its maker's, and the extra data that applying it can yield.
struct Effect {
  Gdiplus::CGpEffect* native = nullptr;
  bool wantsAuxData = false;
  platform::Owned<void*, Gdiplus::DllExports::GdipFree> auxData;
  int auxDataSize = 0;
};

class GpBitmap : public GpImage {
 public:
  GpBitmap() = default;
  GpBitmap(int width, int height) { Create(width, height); }
  explicit GpBitmap(platform::ByteView bytes) { CreateFromBytes(bytes); }

  // Every pixel starts as transparent black.
  bool Create(int width, int height, PixelFormat format = PixelFormat32bppARGB);
  // Given pixels are used in place, and must outlive the bitmap.
  bool CreateFromScan0(int width, int height, int stride, PixelFormat format,
                       void* pixels = nullptr);
  bool CreateFromFile(std::string_view path, bool correctColors = false);
  bool CreateFromFileW(const std::wstring& path, bool correctColors = false);
  bool CreateFromBytes(platform::ByteView bytes, bool correctColors = false);
  bool CreateFromGraphics(int width, int height, const GpGraphics& graphics);
  bool CreateFromGdiDib(const BITMAPINFO* info, void* pixels);
  bool CreateFromHBITMAP(HBITMAP bitmap, HPALETTE palette = nullptr);
  bool CreateFromHICON(HICON icon);
  // The name may be a MAKEINTRESOURCEW number.
  bool CreateFromResource(HINSTANCE instance, const wchar_t* name);

  // Copies that outlive the bitmap; empty on failure.
  platform::OwnedBitmap GetHBITMAP(Argb background = 0) const;
  platform::OwnedIcon GetHICON() const;
  bool CloneArea(const RectF& area, PixelFormat format, GpBitmap& target) const;
  bool CloneAreaI(const Rect& area, PixelFormat format, GpBitmap& target) const;

  // The flags are a combination of ImageLockMode bits.
  bool LockBits(const Rect& area, unsigned flags, PixelFormat format, BitmapData& data);
  bool UnlockBits(BitmapData& data);
  Argb GetPixel(int x, int y) const;
  bool SetPixel(int x, int y, Argb color);
  bool SetResolution(float dpiX, float dpiY);
  bool ApplyEffect(Effect& effect, std::optional<RECT> area = std::nullopt);

  // Draws the bitmap, turned about its centre, into a new one that replaces `target`.
  bool RotateToNewBitmap(float angle, GpBitmap& target,
                         std::optional<Argb> background = std::nullopt,
                         std::optional<InterpolationMode> interpolation = std::nullopt,
                         std::optional<SizeF> size = std::nullopt) const;
  // Measures between the outermost pixel centres, so an unturned picture comes out one pixel short.
  static void ComputeRotatedSize(float width, float height, int angle, float& rotatedWidth,
                                 float& rotatedHeight);

 private:
  // A picture loaded as an image need not be a bitmap: the create operations above stand in.
  using GpImage::LoadFromBytes;
  using GpImage::LoadFromFile;
  using GpImage::LoadFromFileW;
};

}  // namespace gp
