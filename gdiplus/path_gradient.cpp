#include "gdiplus/path_gradient.h"

#include "gdiplus/flat_call.h"

namespace gp {

bool GpPathGradient::Create(PointsF points, WrapMode mode) {
  return Make(*this, GdipCreatePathGradient, points, Count(points), mode);
}

bool GpPathGradient::CreateI(Points points, WrapMode mode) {
  return Make(*this, GdipCreatePathGradientI, points, Count(points), mode);
}

bool GpPathGradient::CreateFromPath(const GpPath& path) {
  return Make(*this, GdipCreatePathGradientFromPath, path);
}

bool GpPathGradient::SetCenterColor(Argb color) {
  return Call(GdipSetPathGradientCenterColor, *this, color);
}

Argb GpPathGradient::GetCenterColor() const {
  return Read<Argb>(GdipGetPathGradientCenterColor, *this);
}

bool GpPathGradient::SetSurroundColors(Colors colors) {
  int count = Count(colors);
  return SetSurroundColors(colors, count);
}

bool GpPathGradient::SetSurroundColors(Colors colors, int& count) {
  if (!Fits(count, colors)) return Refuse();
  return Call(GdipSetPathGradientSurroundColorsWithCount, *this, colors, &count);
}

bool GpPathGradient::GetSurroundColors(std::span<Argb> colors, int& count) const {
  if (!Fits(count, colors)) return Refuse();
  return Call(GdipGetPathGradientSurroundColorsWithCount, *this, colors, &count);
}

int GpPathGradient::GetSurroundColorCount() const {
  return Read<int>(GdipGetPathGradientSurroundColorCount, *this);
}

int GpPathGradient::GetPointCount() const {
  return Read<int>(GdipGetPathGradientPointCount, *this);
}

bool GpPathGradient::SetPath(const GpPath& path) {
  return Call(GdipSetPathGradientPath, *this, path);
}

bool GpPathGradient::GetPath(GpPath& target) const {
  return Call(GdipGetPathGradientPath, *this, target);
}

bool GpPathGradient::SetCenterPoint(PointF centre) {
  return Call(GdipSetPathGradientCenterPoint, *this, &centre);
}

bool GpPathGradient::SetCenterPointI(Point centre) {
  return Call(GdipSetPathGradientCenterPointI, *this, &centre);
}

PointF GpPathGradient::GetCenterPoint() const {
  return Read<PointF>(GdipGetPathGradientCenterPoint, *this);
}

Point GpPathGradient::GetCenterPointI() const {
  return Read<Point>(GdipGetPathGradientCenterPointI, *this);
}

bool GpPathGradient::GetRectangle(RectF& rect) const {
  return Call(GdipGetPathGradientRect, *this, &rect);
}

bool GpPathGradient::GetRectangleI(Rect& rect) const {
  return Call(GdipGetPathGradientRectI, *this, &rect);
}

bool GpPathGradient::SetFocusScales(float xScale, float yScale) {
  return Call(GdipSetPathGradientFocusScales, *this, xScale, yScale);
}

bool GpPathGradient::GetFocusScales(float& xScale, float& yScale) const {
  return Call(GdipGetPathGradientFocusScales, *this, &xScale, &yScale);
}

bool GpPathGradient::SetGammaCorrection(bool on) {
  return Call(GdipSetPathGradientGammaCorrection, *this, on);
}

bool GpPathGradient::GetGammaCorrection() const {
  return Ask(GdipGetPathGradientGammaCorrection, *this);
}

bool GpPathGradient::SetWrapMode(WrapMode mode) {
  return Call(GdipSetPathGradientWrapMode, *this, mode);
}

WrapMode GpPathGradient::GetWrapMode() const {
  return Read<WrapMode>(GdipGetPathGradientWrapMode, *this);
}

bool GpPathGradient::SetBlend(Floats factors, Floats positions) {
  return SetStops(GdipSetPathGradientBlend, *this, factors, positions);
}

int GpPathGradient::GetBlendCount() const {
  return Read<int>(GdipGetPathGradientBlendCount, *this);
}

int GpPathGradient::GetBlend(std::vector<float>& factors, std::vector<float>& positions) const {
  return ReadLists(GdipGetPathGradientBlendCount, GdipGetPathGradientBlend, *this, factors,
                   positions);
}

bool GpPathGradient::SetPresetBlend(Colors colors, Floats positions) {
  return SetStops(GdipSetPathGradientPresetBlend, *this, colors, positions);
}

int GpPathGradient::GetPresetBlendCount() const {
  return Read<int>(GdipGetPathGradientPresetBlendCount, *this);
}

int GpPathGradient::GetPresetBlend(std::vector<Argb>& colors, std::vector<float>& positions) const {
  return ReadLists(GdipGetPathGradientPresetBlendCount, GdipGetPathGradientPresetBlend, *this,
                   colors, positions);
}

bool GpPathGradient::SetSigmaBlend(float focus, float scale) {
  return Call(GdipSetPathGradientSigmaBlend, *this, focus, scale);
}

bool GpPathGradient::SetLinearBlend(float focus, float scale) {
  return Call(GdipSetPathGradientLinearBlend, *this, focus, scale);
}

}  // namespace gp
