// A brush whose colour changes along a line. Beyond its ends the gradient repeats, until
// SetWrapMode says otherwise.
#pragma once

#include <vector>

#include "gdiplus/brush.h"
#include "gdiplus/matrix.h"
#include "gdiplus/transforms.h"

namespace gp {

class GpLineGradient
    : public GpBrush,
      public Transforms<GpLineGradient, flat::GdipGetLineTransform, flat::GdipSetLineTransform,
                        flat::GdipResetLineTransform, flat::GdipMultiplyLineTransform,
                        flat::GdipTranslateLineTransform, flat::GdipScaleLineTransform,
                        flat::GdipRotateLineTransform> {
 public:
  GpLineGradient() = default;
  GpLineGradient(PointF start, PointF end, Argb startColor, Argb endColor) {
    Create(start, end, startColor, endColor);
  }

  bool Create(PointF start, PointF end, Argb startColor, Argb endColor);
  bool CreateI(Point start, Point end, Argb startColor, Argb endColor);
  bool CreateFromRect(const RectF& rect, Argb startColor, Argb endColor,
                      LinearGradientMode mode = LinearGradientModeHorizontal);
  bool CreateFromRectI(const Rect& rect, Argb startColor, Argb endColor,
                       LinearGradientMode mode = LinearGradientModeHorizontal);
  bool CreateFromRectWithAngle(const RectF& rect, Argb startColor, Argb endColor, float angle,
                               bool angleScalable = false);
  bool CreateFromRectWithAngleI(const Rect& rect, Argb startColor, Argb endColor, float angle,
                                bool angleScalable = false);

  bool SetLinearColors(Argb startColor, Argb endColor);
  bool GetLinearColors(Argb& startColor, Argb& endColor) const;
  RectF GetRectangle() const;
  Rect GetRectangleI() const;
  bool SetGammaCorrection(bool on);
  bool GetGammaCorrection() const;
  bool SetWrapMode(WrapMode mode);
  WrapMode GetWrapMode() const;

  // Positions run from 0 to 1, one for each factor or colour. The getters give the count.
  bool SetBlend(Floats factors, Floats positions);
  int GetBlendCount() const;
  int GetBlend(std::vector<float>& factors, std::vector<float>& positions) const;
  bool SetPresetBlend(Colors colors, Floats positions);
  int GetPresetBlendCount() const;
  int GetPresetBlend(std::vector<Argb>& colors, std::vector<float>& positions) const;
  bool SetSigmaBlend(float focus, float scale);
  bool SetLinearBlend(float focus, float scale);
};

}  // namespace gp
