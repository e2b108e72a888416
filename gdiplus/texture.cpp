#include "gdiplus/texture.h"

#include "gdiplus/flat_call.h"

namespace gp {

bool GpTexture::Create(const GpImage& image, WrapMode mode) {
  return Make(*this, GdipCreateTexture, image, mode);
}

bool GpTexture::CreateRect(const GpImage& image, float x, float y, float width, float height,
                           WrapMode mode) {
  return Make(*this, GdipCreateTexture2, image, mode, x, y, width, height);
}

bool GpTexture::CreateRectI(const GpImage& image, int x, int y, int width, int height,
                            WrapMode mode) {
  return Make(*this, GdipCreateTexture2I, image, mode, x, y, width, height);
}

bool GpTexture::CreateWithAttributes(const GpImage& image, float x, float y, float width,
                                     float height, const ImageAttributes* attributes) {
  return Make(*this, GdipCreateTextureIA, image, attributes, x, y, width, height);
}

bool GpTexture::CreateWithAttributesI(const GpImage& image, int x, int y, int width, int height,
                                      const ImageAttributes* attributes) {
  return Make(*this, GdipCreateTextureIAI, image, attributes, x, y, width, height);
}

bool GpTexture::SetWrapMode(WrapMode mode) { return Call(GdipSetTextureWrapMode, *this, mode); }

WrapMode GpTexture::GetWrapMode() const { return Read<WrapMode>(GdipGetTextureWrapMode, *this); }

bool GpTexture::GetImage(GpImage& target) const {
  return HandOver(target, GdipGetTextureImage, *this);
}

}  // namespace gp
