#include "gdiplus/line_gradient.h"

#include <array>

#include "gdiplus/flat_call.h"

namespace gp {

bool GpLineGradient::Create(PointF start, PointF end, Argb startColor, Argb endColor) {
  return Make(*this, GdipCreateLineBrush, &start, &end, startColor, endColor, WrapModeTile);
}

bool GpLineGradient::CreateI(Point start, Point end, Argb startColor, Argb endColor) {
  return Make(*this, GdipCreateLineBrushI, &start, &end, startColor, endColor, WrapModeTile);
}

bool GpLineGradient::CreateFromRect(const RectF& rect, Argb startColor, Argb endColor,
                                    LinearGradientMode mode) {
  return Make(*this, GdipCreateLineBrushFromRect, &rect, startColor, endColor, mode, WrapModeTile);
}

bool GpLineGradient::CreateFromRectI(const Rect& rect, Argb startColor, Argb endColor,
                                     LinearGradientMode mode) {
  return Make(*this, GdipCreateLineBrushFromRectI, &rect, startColor, endColor, mode, WrapModeTile);
}

bool GpLineGradient::CreateFromRectWithAngle(const RectF& rect, Argb startColor, Argb endColor,
                                             float angle, bool angleScalable) {
  return Make(*this, GdipCreateLineBrushFromRectWithAngle, &rect, startColor, endColor, angle,
              angleScalable, WrapModeTile);
}

bool GpLineGradient::CreateFromRectWithAngleI(const Rect& rect, Argb startColor, Argb endColor,
                                              float angle, bool angleScalable) {
  return Make(*this, GdipCreateLineBrushFromRectWithAngleI, &rect, startColor, endColor, angle,
              angleScalable, WrapModeTile);
}

bool GpLineGradient::SetLinearColors(Argb startColor, Argb endColor) {
  return Call(GdipSetLineColors, *this, startColor, endColor);
}

bool GpLineGradient::GetLinearColors(Argb& startColor, Argb& endColor) const {
  std::array<Argb, 2> colors{};
  const bool read = Call(GdipGetLineColors, *this, colors);
  startColor = colors[0];
  endColor = colors[1];
  return read;
}

RectF GpLineGradient::GetRectangle() const { return Read<RectF>(GdipGetLineRect, *this); }

Rect GpLineGradient::GetRectangleI() const { return Read<Rect>(GdipGetLineRectI, *this); }

bool GpLineGradient::SetGammaCorrection(bool on) {
  return Call(GdipSetLineGammaCorrection, *this, on);
}

bool GpLineGradient::GetGammaCorrection() const { return Ask(GdipGetLineGammaCorrection, *this); }

bool GpLineGradient::SetWrapMode(WrapMode mode) { return Call(GdipSetLineWrapMode, *this, mode); }

WrapMode GpLineGradient::GetWrapMode() const { return Read<WrapMode>(GdipGetLineWrapMode, *this); }

bool GpLineGradient::SetBlend(Floats factors, Floats positions) {
  return SetStops(GdipSetLineBlend, *this, factors, positions);
}

int GpLineGradient::GetBlendCount() const { return Read<int>(GdipGetLineBlendCount, *this); }

int GpLineGradient::GetBlend(std::vector<float>& factors, std::vector<float>& positions) const {
  return ReadLists(GdipGetLineBlendCount, GdipGetLineBlend, *this, factors, positions);
}

bool GpLineGradient::SetPresetBlend(Colors colors, Floats positions) {
  return SetStops(GdipSetLinePresetBlend, *this, colors, positions);
}

int GpLineGradient::GetPresetBlendCount() const {
  return Read<int>(GdipGetLinePresetBlendCount, *this);
}

int GpLineGradient::GetPresetBlend(std::vector<Argb>& colors, std::vector<float>& positions) const {
  return ReadLists(GdipGetLinePresetBlendCount, GdipGetLinePresetBlend, *this, colors, positions);
}

bool GpLineGradient::SetSigmaBlend(float focus, float scale) {
  return Call(GdipSetLineSigmaBlend, *this, focus, scale);
}

bool GpLineGradient::SetLinearBlend(float focus, float scale) {
  return Call(GdipSetLineLinearBlend, *this, focus, scale);
}

}  // namespace gp
