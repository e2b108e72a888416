// What lines are stroked with.
#pragma once

#include <vector>

#include "gdiplus/brush.h"
#include "gdiplus/matrix.h"
#include "gdiplus/transforms.h"

namespace gp {

// Holds a cap that was made elsewhere or read from a pen.
class GpCustomLineCap
    : public GpObject<Gdiplus::GpCustomLineCap, Gdiplus::DllExports::GdipDeleteCustomLineCap> {
 public:
  GpCustomLineCap() = default;
};

class GpPen : public GpObject<Gdiplus::GpPen, Gdiplus::DllExports::GdipDeletePen>,
              public Transforms<GpPen, flat::GdipGetPenTransform, flat::GdipSetPenTransform,
                                flat::GdipResetPenTransform, flat::GdipMultiplyPenTransform,
                                flat::GdipTranslatePenTransform, flat::GdipScalePenTransform,
                                flat::GdipRotatePenTransform> {
 public:
  GpPen() = default;
  GpPen(Argb color, float width) { Create(color, width); }
  GpPen(const GpBrush& brush, float width) { CreateFromBrush(brush, width); }

  bool Create(Argb color, float width, Unit unit = UnitWorld);
  // The pen keeps its own copy of the brush.
  bool CreateFromBrush(const GpBrush& brush, float width, Unit unit = UnitWorld);
  bool Clone(GpPen& target) const;

  bool SetWidth(float width);
  float GetWidth() const;
  // The number of a Unit; a fraction is dropped.
  bool SetUnit(float unit);
  Unit GetUnit() const;
  bool SetMode(PenAlignment alignment);
  PenAlignment GetMode() const;
  bool SetColor(Argb color);
  Argb GetColor() const;
  bool SetBrush(const GpBrush& brush);
  bool GetBrush(GpBrush& target) const;
  PenType GetFillType() const;

  // Ends and corners.
  bool SetLineCap(LineCap startCap, LineCap endCap, DashCap dashCap);
  bool SetLineCap2(LineCap startCap, LineCap endCap, DashCap dashCap);
  bool SetStartCap(LineCap cap);
  LineCap GetStartCap() const;
  bool SetEndCap(LineCap cap);
  LineCap GetEndCap() const;
  bool SetDashCap(DashCap cap);
  DashCap GetDashCap() const;
  DashCap GetDashCap2() const;
  bool SetCustomStartCap(const GpCustomLineCap& cap);
  bool GetCustomStartCap(GpCustomLineCap& target) const;
  bool SetCustomEndCap(const GpCustomLineCap& cap);
  bool GetCustomEndCap(GpCustomLineCap& target) const;
  bool SetLineJoin(LineJoin join);
  LineJoin GetLineJoin() const;
  bool SetMiterLimit(float limit);
  float GetMiterLimit() const;

  // Dashes and parallel stripes. The getters of lists give the count.
  bool SetDashStyle(DashStyle style);
  DashStyle GetDashStyle() const;
  bool SetDashOffset(float offset);
  float GetDashOffset() const;
  bool SetDashPattern(Floats lengths);
  int GetDashPattern(std::vector<float>& lengths) const;
  bool SetCompoundArray(Floats positions);
  int GetCompoundArray(std::vector<float>& positions) const;
};

}  // namespace gp
