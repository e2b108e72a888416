// A brush that fills with its own copy of an image, or of a part of one.
#pragma once

#include "gdiplus/brush.h"
#include "gdiplus/centred_transforms.h"
#include "gdiplus/image.h"
#include "gdiplus/matrix.h"

namespace gp {

class GpTexture : public GpBrush, public CentredTransforms<GpTexture> {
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

  // GetTransform fills a matrix that the caller has created.
  bool GetTransform(GpMatrix& target) const;
  bool SetTransform(const GpMatrix& matrix);
  bool ResetTransform();
  bool MultiplyTransform(const GpMatrix& matrix, MatrixOrder order = MatrixOrderPrepend);
  bool TranslateTransform(float dx, float dy, MatrixOrder order = MatrixOrderPrepend);
  bool ScaleTransform(float sx, float sy, MatrixOrder order = MatrixOrderPrepend);
  bool RotateTransform(float angle, MatrixOrder order = MatrixOrderPrepend);
};

}  // namespace gp
