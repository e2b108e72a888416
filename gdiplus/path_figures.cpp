#include <algorithm>
#include <cmath>

#include "gdiplus/flat_call.h"
#include "gdiplus/path.h"

namespace gp {

bool GpPath::StartFigure() { return Call(GdipStartPathFigure, *this); }

bool GpPath::CloseFigure() { return Call(GdipClosePathFigure, *this); }

bool GpPath::CloseFigures() { return Call(GdipClosePathFigures, *this); }

bool GpPath::SetMarker() { return Call(GdipSetPathMarker, *this); }

bool GpPath::ClearMarkers() { return Call(GdipClearPathMarkers, *this); }

bool GpPath::AddLine(float x1, float y1, float x2, float y2) {
  return Call(GdipAddPathLine, *this, x1, y1, x2, y2);
}

bool GpPath::AddLineI(int x1, int y1, int x2, int y2) {
  return Call(GdipAddPathLineI, *this, x1, y1, x2, y2);
}

bool GpPath::AddLine2(PointsF points) {
  return Call(GdipAddPathLine2, *this, points, Count(points));
}

bool GpPath::AddLine2I(Points points) {
  return Call(GdipAddPathLine2I, *this, points, Count(points));
}

bool GpPath::AddArc(float x, float y, float width, float height, float startAngle,
                    float sweepAngle) {
  return Call(GdipAddPathArc, *this, x, y, width, height, startAngle, sweepAngle);
}

bool GpPath::AddArcI(int x, int y, int width, int height, float startAngle, float sweepAngle) {
  return Call(GdipAddPathArcI, *this, x, y, width, height, startAngle, sweepAngle);
}

bool GpPath::AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                       float y4) {
  return Call(GdipAddPathBezier, *this, x1, y1, x2, y2, x3, y3, x4, y4);
}

bool GpPath::AddBezierI(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return Call(GdipAddPathBezierI, *this, x1, y1, x2, y2, x3, y3, x4, y4);
}

bool GpPath::AddBeziers(PointsF points) {
  return Call(GdipAddPathBeziers, *this, points, Count(points));
}

bool GpPath::AddBeziersI(Points points) {
  return Call(GdipAddPathBeziersI, *this, points, Count(points));
}

bool GpPath::AddCurve(PointsF points) {
  return Call(GdipAddPathCurve, *this, points, Count(points));
}

bool GpPath::AddCurveI(Points points) {
  return Call(GdipAddPathCurveI, *this, points, Count(points));
}

bool GpPath::AddCurve2(PointsF points, float tension) {
  return Call(GdipAddPathCurve2, *this, points, Count(points), tension);
}

bool GpPath::AddCurve2I(Points points, float tension) {
  return Call(GdipAddPathCurve2I, *this, points, Count(points), tension);
}

bool GpPath::AddCurve3(PointsF points, int offset, int segments, float tension) {
  return Call(GdipAddPathCurve3, *this, points, Count(points), offset, segments, tension);
}

bool GpPath::AddCurve3I(Points points, int offset, int segments, float tension) {
  return Call(GdipAddPathCurve3I, *this, points, Count(points), offset, segments, tension);
}

bool GpPath::AddClosedCurve(PointsF points) {
  return Call(GdipAddPathClosedCurve, *this, points, Count(points));
}

bool GpPath::AddClosedCurveI(Points points) {
  return Call(GdipAddPathClosedCurveI, *this, points, Count(points));
}

bool GpPath::AddClosedCurve2(PointsF points, float tension) {
  return Call(GdipAddPathClosedCurve2, *this, points, Count(points), tension);
}

bool GpPath::AddClosedCurve2I(Points points, float tension) {
  return Call(GdipAddPathClosedCurve2I, *this, points, Count(points), tension);
}

bool GpPath::AddRectangle(float x, float y, float width, float height) {
  return Call(GdipAddPathRectangle, *this, x, y, width, height);
}

bool GpPath::AddRectangleI(int x, int y, int width, int height) {
  return Call(GdipAddPathRectangleI, *this, x, y, width, height);
}

bool GpPath::AddRectangles(RectsF rects) {
  return Call(GdipAddPathRectangles, *this, rects, Count(rects));
}

bool GpPath::AddRectanglesI(Rects rects) {
  return Call(GdipAddPathRectanglesI, *this, rects, Count(rects));
}

bool GpPath::AddEllipse(float x, float y, float width, float height) {
  return Call(GdipAddPathEllipse, *this, x, y, width, height);
}

bool GpPath::AddEllipseI(int x, int y, int width, int height) {
  return Call(GdipAddPathEllipseI, *this, x, y, width, height);
}

bool GpPath::AddPie(float x, float y, float width, float height, float startAngle,
                    float sweepAngle) {
  return Call(GdipAddPathPie, *this, x, y, width, height, startAngle, sweepAngle);
}

bool GpPath::AddPieI(int x, int y, int width, int height, float startAngle, float sweepAngle) {
  return Call(GdipAddPathPieI, *this, x, y, width, height, startAngle, sweepAngle);
}

bool GpPath::AddPolygon(PointsF points) {
  return Call(GdipAddPathPolygon, *this, points, Count(points));
}

bool GpPath::AddPolygonI(Points points) {
  return Call(GdipAddPathPolygonI, *this, points, Count(points));
}

bool GpPath::AddRoundRectangle(float x, float y, float width, float height, int cornerPercent) {
  const double percent = std::clamp(cornerPercent, 1, 100);
  const auto arcWidth = static_cast<float>(std::trunc(width * percent / 100));
  const auto arcHeight = static_cast<float>(std::trunc(height * percent / 100));
  const float rightArc = x + width - arcWidth;
  const float lowerArc = y + height - arcHeight;
  return EachOf([&] { return AddArc(rightArc, y, arcWidth, arcHeight, 270, 90); },
                [&] { return AddArc(rightArc, lowerArc, arcWidth, arcHeight, 0, 90); },
                [&] { return AddArc(x, lowerArc, arcWidth, arcHeight, 90, 90); },
                [&] { return AddArc(x, y, arcWidth, arcHeight, 180, 90); },
                [&] { return CloseFigure(); });
}

bool GpPath::AddPath(const GpPath& path, bool connect) {
  return Call(GdipAddPathPath, *this, path, connect);
}

bool GpPath::AddString(std::string_view text, const GpFontFamily& family, int emSize,
                       const RectF& layout, int style, const GpStringFormat& format) {
  return AddStringW(TextToWide(text), family, emSize, layout, style, format);
}

bool GpPath::AddStringW(std::wstring_view text, const GpFontFamily& family, int emSize,
                        const RectF& layout, int style, const GpStringFormat& format) {
  return Call(GdipAddPathString, *this, text.data(), Length(text), family, style,
              static_cast<float>(emSize), &layout, format);
}

bool GpPath::AddStringI(std::string_view text, const GpFontFamily& family, int emSize,
                        const Rect& layout, int style, const GpStringFormat& format) {
  return AddStringIW(TextToWide(text), family, emSize, layout, style, format);
}

bool GpPath::AddStringIW(std::wstring_view text, const GpFontFamily& family, int emSize,
                         const Rect& layout, int style, const GpStringFormat& format) {
  return Call(GdipAddPathStringI, *this, text.data(), Length(text), family, style,
              static_cast<float>(emSize), &layout, format);
}

}  // namespace gp
