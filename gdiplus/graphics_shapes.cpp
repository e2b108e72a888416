#include "gdiplus/brush.h"
#include "gdiplus/flat_call.h"
#include "gdiplus/graphics.h"
#include "gdiplus/path.h"
#include "gdiplus/pen.h"
#include "gdiplus/region.h"

namespace gp {

bool GpGraphics::DrawLine(const GpPen& pen, float x1, float y1, float x2, float y2) {
  return Call(GdipDrawLine, *this, pen, x1, y1, x2, y2);
}

// Whole numbers are still world coordinates rather than pixels, so a transform set on the graphics
// applies to them as well.
bool GpGraphics::DrawLineI(const GpPen& pen, int x1, int y1, int x2, int y2) {
  return Call(GdipDrawLineI, *this, pen, x1, y1, x2, y2);
}

// Neighbouring points are joined, so 4 points give 3 segments. The last point is not joined to the
// first; DrawPolygon does that.
bool GpGraphics::DrawLines(const GpPen& pen, PointsF points) {
  return Call(GdipDrawLines, *this, pen, points, Count(points));
}

bool GpGraphics::DrawLinesI(const GpPen& pen, Points points) {
  return Call(GdipDrawLinesI, *this, pen, points, Count(points));
}

// The rectangle bounds the whole ellipse from which the arc is cut. Angles are in degrees,
// clockwise from the x axis, and the sweep is relative to the start: start 90 with sweep 90 runs
// from the bottom to the left side.
bool GpGraphics::DrawArc(const GpPen& pen, float x, float y, float width, float height,
                         float startAngle, float sweepAngle) {
  return Call(GdipDrawArc, *this, pen, x, y, width, height, startAngle, sweepAngle);
}

// Only the rectangle is in whole numbers; the angles keep their fractions.
bool GpGraphics::DrawArcI(const GpPen& pen, int x, int y, int width, int height, float startAngle,
                          float sweepAngle) {
  return Call(GdipDrawArcI, *this, pen, x, y, width, height, startAngle, sweepAngle);
}

// The first and fourth points are the ends of the curve. The second and third are control points
// that pull it towards them.
bool GpGraphics::DrawBezier(const GpPen& pen, float x1, float y1, float x2, float y2, float x3,
                            float y3, float x4, float y4) {
  return Call(GdipDrawBezier, *this, pen, x1, y1, x2, y2, x3, y3, x4, y4);
}

bool GpGraphics::DrawBezierI(const GpPen& pen, int x1, int y1, int x2, int y2, int x3, int y3,
                             int x4, int y4) {
  return Call(GdipDrawBezierI, *this, pen, x1, y1, x2, y2, x3, y3, x4, y4);
}

// The end of one curve is the start of the next, so the number of points has to be 4, 7, 10 and so
// on: 7 points give 2 curves.
bool GpGraphics::DrawBeziers(const GpPen& pen, PointsF points) {
  return Call(GdipDrawBeziers, *this, pen, points, Count(points));
}

bool GpGraphics::DrawBeziersI(const GpPen& pen, Points points) {
  return Call(GdipDrawBeziersI, *this, pen, points, Count(points));
}

// The pen is centred on the outline, so with a pen 1 pixel wide and no transform a width of 10
// touches 11 columns, x to x + 10. FillRectangle with the same numbers covers 10 by default.
bool GpGraphics::DrawRectangle(const GpPen& pen, float x, float y, float width, float height) {
  return Call(GdipDrawRectangle, *this, pen, x, y, width, height);
}

bool GpGraphics::DrawRectangleI(const GpPen& pen, int x, int y, int width, int height) {
  return Call(GdipDrawRectangleI, *this, pen, x, y, width, height);
}

bool GpGraphics::DrawRectangles(const GpPen& pen, RectsF rects) {
  return Call(GdipDrawRectangles, *this, pen, rects, Count(rects));
}

bool GpGraphics::DrawRectanglesI(const GpPen& pen, Rects rects) {
  return Call(GdipDrawRectanglesI, *this, pen, rects, Count(rects));
}

bool GpGraphics::DrawEllipse(const GpPen& pen, float x, float y, float width, float height) {
  return Call(GdipDrawEllipse, *this, pen, x, y, width, height);
}

bool GpGraphics::DrawEllipseI(const GpPen& pen, int x, int y, int width, int height) {
  return Call(GdipDrawEllipseI, *this, pen, x, y, width, height);
}

// Unlike DrawArc, this also draws the two lines that join the ends of the arc to the centre of the
// ellipse.
bool GpGraphics::DrawPie(const GpPen& pen, float x, float y, float width, float height,
                         float startAngle, float sweepAngle) {
  return Call(GdipDrawPie, *this, pen, x, y, width, height, startAngle, sweepAngle);
}

bool GpGraphics::DrawPieI(const GpPen& pen, int x, int y, int width, int height, float startAngle,
                          float sweepAngle) {
  return Call(GdipDrawPieI, *this, pen, x, y, width, height, startAngle, sweepAngle);
}

// GDI+ closes the outline itself, so the first point need not be repeated at the end.
bool GpGraphics::DrawPolygon(const GpPen& pen, PointsF points) {
  return Call(GdipDrawPolygon, *this, pen, points, Count(points));
}

bool GpGraphics::DrawPolygonI(const GpPen& pen, Points points) {
  return Call(GdipDrawPolygonI, *this, pen, points, Count(points));
}

// The spline passes through all of the points, with the GDI+ default tension of 0.5.
bool GpGraphics::DrawCurve(const GpPen& pen, PointsF points) {
  return Call(GdipDrawCurve, *this, pen, points, Count(points));
}

bool GpGraphics::DrawCurveI(const GpPen& pen, Points points) {
  return Call(GdipDrawCurveI, *this, pen, points, Count(points));
}

// A tension of 0 gives straight lines between the points; larger values bend the curve more.
bool GpGraphics::DrawCurve2(const GpPen& pen, PointsF points, float tension) {
  return Call(GdipDrawCurve2, *this, pen, points, Count(points), tension);
}

bool GpGraphics::DrawCurve2I(const GpPen& pen, Points points, float tension) {
  return Call(GdipDrawCurve2I, *this, pen, points, Count(points), tension);
}

// `offset` is the index of the point where drawing starts and `segments` the number of pieces
// drawn. With 5 points, offset 1 and 2 segments, the curve runs from point 1 to point 3. The sum
// of the two has to stay below the number of points.
bool GpGraphics::DrawCurve3(const GpPen& pen, PointsF points, int offset, int segments,
                            float tension) {
  return Call(GdipDrawCurve3, *this, pen, points, Count(points), offset, segments, tension);
}

bool GpGraphics::DrawCurve3I(const GpPen& pen, Points points, int offset, int segments,
                             float tension) {
  return Call(GdipDrawCurve3I, *this, pen, points, Count(points), offset, segments, tension);
}

// One more segment leads from the last point back to the first, and GDI+ needs at least 3 points
// for it.
bool GpGraphics::DrawClosedCurve(const GpPen& pen, PointsF points) {
  return Call(GdipDrawClosedCurve, *this, pen, points, Count(points));
}

bool GpGraphics::DrawClosedCurveI(const GpPen& pen, Points points) {
  return Call(GdipDrawClosedCurveI, *this, pen, points, Count(points));
}

bool GpGraphics::DrawClosedCurve2(const GpPen& pen, PointsF points, float tension) {
  return Call(GdipDrawClosedCurve2, *this, pen, points, Count(points), tension);
}

bool GpGraphics::DrawClosedCurve2I(const GpPen& pen, Points points, float tension) {
  return Call(GdipDrawClosedCurve2I, *this, pen, points, Count(points), tension);
}

// Figures left open in the path stay open when outlined, whereas FillPath fills them as if they
// were closed.
bool GpGraphics::DrawPath(const GpPen& pen, const GpPath& path) {
  return Call(GdipDrawPath, *this, pen, path);
}

// The colour replaces what is there instead of blending with it, so a transparent colour erases.
// The clipping region still limits the area.
bool GpGraphics::Clear(Argb color) { return Call(GdipGraphicsClear, *this, color); }

// The flat function takes four separate numbers, so the rectangle is unpacked and the float
// overload does the rest.
bool GpGraphics::FillRectangleRect(const GpBrush& brush, const RectF& rect) {
  return FillRectangle(brush, rect.x, rect.y, rect.width, rect.height);
}

bool GpGraphics::FillRectangle(const GpBrush& brush, float x, float y, float width, float height) {
  return Call(GdipFillRectangle, *this, brush, x, y, width, height);
}

bool GpGraphics::FillRectangleI(const GpBrush& brush, int x, int y, int width, int height) {
  return Call(GdipFillRectangleI, *this, brush, x, y, width, height);
}

bool GpGraphics::FillRectangles(const GpBrush& brush, RectsF rects) {
  return Call(GdipFillRectangles, *this, brush, rects, Count(rects));
}

bool GpGraphics::FillRectanglesI(const GpBrush& brush, Rects rects) {
  return Call(GdipFillRectanglesI, *this, brush, rects, Count(rects));
}

// `mode` matters where the outline crosses itself: for a five-pointed star drawn in one stroke,
// alternate leaves the middle empty and winding fills it.
bool GpGraphics::FillPolygon(const GpBrush& brush, PointsF points, FillMode mode) {
  return Call(GdipFillPolygon, *this, brush, points, Count(points), mode);
}

bool GpGraphics::FillPolygonI(const GpBrush& brush, Points points, FillMode mode) {
  return Call(GdipFillPolygonI, *this, brush, points, Count(points), mode);
}

bool GpGraphics::FillEllipse(const GpBrush& brush, float x, float y, float width, float height) {
  return Call(GdipFillEllipse, *this, brush, x, y, width, height);
}

bool GpGraphics::FillEllipseI(const GpBrush& brush, int x, int y, int width, int height) {
  return Call(GdipFillEllipseI, *this, brush, x, y, width, height);
}

bool GpGraphics::FillPie(const GpBrush& brush, float x, float y, float width, float height,
                         float startAngle, float sweepAngle) {
  return Call(GdipFillPie, *this, brush, x, y, width, height, startAngle, sweepAngle);
}

bool GpGraphics::FillPieI(const GpBrush& brush, int x, int y, int width, int height,
                          float startAngle, float sweepAngle) {
  return Call(GdipFillPieI, *this, brush, x, y, width, height, startAngle, sweepAngle);
}

// Without further arguments GDI+ uses tension 0.5 and the alternate fill mode; FillClosedCurve2
// lets the caller choose both.
bool GpGraphics::FillClosedCurve(const GpBrush& brush, PointsF points) {
  return Call(GdipFillClosedCurve, *this, brush, points, Count(points));
}

bool GpGraphics::FillClosedCurveI(const GpBrush& brush, Points points) {
  return Call(GdipFillClosedCurveI, *this, brush, points, Count(points));
}

bool GpGraphics::FillClosedCurve2(const GpBrush& brush, PointsF points, float tension,
                                  FillMode mode) {
  return Call(GdipFillClosedCurve2, *this, brush, points, Count(points), tension, mode);
}

bool GpGraphics::FillClosedCurve2I(const GpBrush& brush, Points points, float tension,
                                   FillMode mode) {
  return Call(GdipFillClosedCurve2I, *this, brush, points, Count(points), tension, mode);
}

// There is no fill mode argument because the path carries its own.
bool GpGraphics::FillPath(const GpBrush& brush, const GpPath& path) {
  return Call(GdipFillPath, *this, brush, path);
}

// An infinite region fills everything that the clipping region lets through.
bool GpGraphics::FillRegion(const GpBrush& brush, const GpRegion& region) {
  return Call(GdipFillRegion, *this, brush, region);
}

}  // namespace gp
