// A brush that fills with its own copy of an image, or of a part of one.
#pragma once

#include "gdiplus/brush.h"
#include "gdiplus/image.h"
#include "gdiplus/matrix.h"
#include "gdiplus/transforms.h"

namespace gp {

class GpTexture
    : public GpBrush,
      public Transforms<GpTexture, flat::GdipGetTextureTransform, flat::GdipSetTextureTransform,
                        flat::GdipResetTextureTransform, flat::GdipMultiplyTextureTransform,
                        flat::GdipTranslateTextureTransform, flat::GdipScaleTextureTransform,
                        flat::GdipRotateTextureTransform> {
 public:
  GpTexture() = default;
  explicit GpTexture(const GpImage& image, WrapMode mode = WrapModeTile) { Create(image, mode); }

  bool Create(const GpImage& image, WrapMode mode = WrapModeTile);
  bool CreateRect(const GpImage& image, float x, float y, float width, float height,
                  WrapMode mode = WrapModeTile);
  bool CreateRectI(const GpImage& image, int x, int y, int width, int height,
                   WrapMode mode = WrapModeTile);
  bool CreateWithAttributes(const GpImage& image, float x, float y, float width, float height,
                            const ImageAttributes* attributes = nullptr);
  bool CreateWithAttributesI(const GpImage& image, int x, int y, int width, int height,
                             const ImageAttributes* attributes = nullptr);

  bool SetWrapMode(WrapMode mode);
  WrapMode GetWrapMode() const;
  bool GetImage(GpImage& target) const;
};

}  // namespace gp
