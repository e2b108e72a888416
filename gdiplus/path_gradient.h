// A brush whose colour changes from a centre point to the outline of a figure.
#pragma once

#include <vector>

#include "gdiplus/brush.h"
#include "gdiplus/matrix.h"
#include "gdiplus/path.h"
#include "gdiplus/transforms.h"

namespace gp {

class GpPathGradient
    : public GpBrush,
      public Transforms<
          GpPathGradient, flat::GdipGetPathGradientTransform, flat::GdipSetPathGradientTransform,
          flat::GdipResetPathGradientTransform, flat::GdipMultiplyPathGradientTransform,
          flat::GdipTranslatePathGradientTransform, flat::GdipScalePathGradientTransform,
          flat::GdipRotatePathGradientTransform> {
 public:
  GpPathGradient() = default;
  explicit GpPathGradient(const GpPath& path) { CreateFromPath(path); }

  bool Create(PointsF points, WrapMode mode = WrapModeClamp);
  bool CreateI(Points points, WrapMode mode = WrapModeClamp);
  bool CreateFromPath(const GpPath& path);

  bool SetCenterColor(Argb color);
  Argb GetCenterColor() const;
  // A count goes in as the number of colours to use and comes back as the number that were used.
  bool SetSurroundColors(Colors colors);
  bool SetSurroundColors(Colors colors, int& count);
  bool GetSurroundColors(std::span<Argb> colors, int& count) const;
  int GetSurroundColorCount() const;

  int GetPointCount() const;
  bool SetPath(const GpPath& path);
  // Fills a path that the caller has created.
  bool GetPath(GpPath& target) const;
  bool SetCenterPoint(PointF centre);
  bool SetCenterPointI(Point centre);
  PointF GetCenterPoint() const;
  Point GetCenterPointI() const;
  bool GetRectangle(RectF& rect) const;
  bool GetRectangleI(Rect& rect) const;
  bool SetFocusScales(float xScale, float yScale);
  bool GetFocusScales(float& xScale, float& yScale) const;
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
