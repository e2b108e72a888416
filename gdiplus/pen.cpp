#include "gdiplus/pen.h"

#include "gdiplus/flat_call.h"

namespace gp {

bool GpPen::Create(Argb color, float width, Unit unit) {
  return Make(*this, GdipCreatePen1, color, width, unit);
}

bool GpPen::CreateFromBrush(const GpBrush& brush, float width, Unit unit) {
  return Make(*this, GdipCreatePen2, brush, width, unit);
}

bool GpPen::Clone(GpPen& target) const { return HandOver(target, GdipClonePen, *this); }

bool GpPen::SetWidth(float width) { return Call(GdipSetPenWidth, *this, width); }

float GpPen::GetWidth() const { return Read<float>(GdipGetPenWidth, *this); }

bool GpPen::SetUnit(float unit) {
  return Call(GdipSetPenUnit, *this, static_cast<Unit>(static_cast<int>(unit)));
}

Unit GpPen::GetUnit() const { return Read<Unit>(GdipGetPenUnit, *this); }

bool GpPen::SetMode(PenAlignment alignment) { return Call(GdipSetPenMode, *this, alignment); }

PenAlignment GpPen::GetMode() const { return Read<PenAlignment>(GdipGetPenMode, *this); }

bool GpPen::SetColor(Argb color) { return Call(GdipSetPenColor, *this, color); }

Argb GpPen::GetColor() const { return Read<Argb>(GdipGetPenColor, *this); }

bool GpPen::SetBrush(const GpBrush& brush) { return Call(GdipSetPenBrushFill, *this, brush); }

bool GpPen::GetBrush(GpBrush& target) const { return HandOver(target, GdipGetPenBrushFill, *this); }

PenType GpPen::GetFillType() const { return Read<PenType>(GdipGetPenFillType, *this); }

bool GpPen::SetLineCap(LineCap startCap, LineCap endCap, DashCap dashCap) {
  return Call(GdipSetPenLineCap197819, *this, startCap, endCap, dashCap);
}

bool GpPen::SetLineCap2(LineCap startCap, LineCap endCap, DashCap dashCap) {
  return SetLineCap(startCap, endCap, dashCap);
}

bool GpPen::SetStartCap(LineCap cap) { return Call(GdipSetPenStartCap, *this, cap); }

LineCap GpPen::GetStartCap() const { return Read<LineCap>(GdipGetPenStartCap, *this); }

bool GpPen::SetEndCap(LineCap cap) { return Call(GdipSetPenEndCap, *this, cap); }

LineCap GpPen::GetEndCap() const { return Read<LineCap>(GdipGetPenEndCap, *this); }

bool GpPen::SetDashCap(DashCap cap) { return Call(GdipSetPenDashCap197819, *this, cap); }

DashCap GpPen::GetDashCap() const { return Read<DashCap>(GdipGetPenDashCap197819, *this); }

DashCap GpPen::GetDashCap2() const { return GetDashCap(); }

bool GpPen::SetCustomStartCap(const GpCustomLineCap& cap) {
  return Call(GdipSetPenCustomStartCap, *this, cap);
}

bool GpPen::GetCustomStartCap(GpCustomLineCap& target) const {
  return HandOver(target, GdipGetPenCustomStartCap, *this);
}

bool GpPen::SetCustomEndCap(const GpCustomLineCap& cap) {
  return Call(GdipSetPenCustomEndCap, *this, cap);
}

bool GpPen::GetCustomEndCap(GpCustomLineCap& target) const {
  return HandOver(target, GdipGetPenCustomEndCap, *this);
}

bool GpPen::SetLineJoin(LineJoin join) { return Call(GdipSetPenLineJoin, *this, join); }

LineJoin GpPen::GetLineJoin() const { return Read<LineJoin>(GdipGetPenLineJoin, *this); }

bool GpPen::SetMiterLimit(float limit) { return Call(GdipSetPenMiterLimit, *this, limit); }

float GpPen::GetMiterLimit() const { return Read<float>(GdipGetPenMiterLimit, *this); }

bool GpPen::SetDashStyle(DashStyle style) { return Call(GdipSetPenDashStyle, *this, style); }

DashStyle GpPen::GetDashStyle() const { return Read<DashStyle>(GdipGetPenDashStyle, *this); }

bool GpPen::SetDashOffset(float offset) { return Call(GdipSetPenDashOffset, *this, offset); }

float GpPen::GetDashOffset() const { return Read<float>(GdipGetPenDashOffset, *this); }

bool GpPen::SetDashPattern(Floats lengths) {
  return Call(GdipSetPenDashArray, *this, lengths, Count(lengths));
}

int GpPen::GetDashPattern(std::vector<float>& lengths) const {
  return ReadLists(GdipGetPenDashCount, GdipGetPenDashArray, *this, lengths);
}

bool GpPen::SetCompoundArray(Floats positions) {
  return Call(GdipSetPenCompoundArray, *this, positions, Count(positions));
}

int GpPen::GetCompoundArray(std::vector<float>& positions) const {
  return ReadLists(GdipGetPenCompoundCount, GdipGetPenCompoundArray, *this, positions);
}

}  // namespace gp
