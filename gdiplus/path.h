// Figures of lines and curves, to be stroked, filled or clipped to.
#pragma once

#include <optional>
#include <vector>

#include "gdiplus/font_family.h"
#include "gdiplus/graphics.h"
#include "gdiplus/matrix.h"
#include "gdiplus/pen.h"

namespace gp {

// How far a line may stray from the curve it replaces.
inline constexpr float kDefaultFlatness = 0.25F;

struct PathData {
  int count = 0;
  std::vector<PointF> points;
  platform::Bytes types;  // a PathPointType for each point
};

class GpPath : public GpObject<Gdiplus::GpPath, Gdiplus::DllExports::GdipDeletePath> {
 public:
  GpPath() = default;
  explicit GpPath(FillMode mode) { Create(mode); }

  bool Create(FillMode mode = FillModeAlternate);
  // There must be one type for each point.
  bool CreateFromPoints(PointsF points, platform::ByteView types,
                        FillMode mode = FillModeAlternate);
  bool CreateFromPointsI(Points points, platform::ByteView types,
                         FillMode mode = FillModeAlternate);
  bool Clone(GpPath& target) const;
  bool Reset();
  FillMode GetFillMode() const;
  bool SetFillMode(FillMode mode);

  // Reading back. A path without points gives false; without a count, all points are read.
  bool GetPathData(PathData& data) const;
  bool GetPathTypes(platform::Bytes& types, std::optional<int> count = std::nullopt) const;
  bool GetPathPoints(std::vector<PointF>& points, std::optional<int> count = std::nullopt) const;
  bool GetPathPointsI(std::vector<Point>& points, std::optional<int> count = std::nullopt) const;
  int GetPointCount() const;
  PointF GetLastPoint() const;
  RectF GetBounds(const GpMatrix& matrix = {}, const GpPen& pen = {}) const;
  Rect GetBoundsI(const GpMatrix& matrix = {}, const GpPen& pen = {}) const;
  bool IsVisible(float x, float y, const GpGraphics& graphics = {}) const;
  bool IsVisibleI(int x, int y, const GpGraphics& graphics = {}) const;
  bool IsOutlineVisible(float x, float y, const GpPen& pen, const GpGraphics& graphics = {}) const;
  bool IsOutlineVisibleI(int x, int y, const GpPen& pen, const GpGraphics& graphics = {}) const;

  // Changing the whole path.
  bool Reverse();
  bool Transform(const GpMatrix& matrix);
  bool Flatten(const GpMatrix& matrix = {}, float flatness = kDefaultFlatness);
  bool Widen(const GpPen& pen, const GpMatrix& matrix = {}, float flatness = kDefaultFlatness);
  bool WindingModeOutline(const GpMatrix& matrix = {}, float flatness = kDefaultFlatness);
  bool Warp(PointsF destination, const RectF& source, const GpMatrix& matrix = {},
            WarpMode mode = WarpModePerspective, float flatness = kDefaultFlatness);

  // Building figures.
  bool StartFigure();
  bool CloseFigure();
  bool CloseFigures();
  bool SetMarker();
  bool ClearMarkers();
  bool AddLine(float x1, float y1, float x2, float y2);
  bool AddLineI(int x1, int y1, int x2, int y2);
  bool AddLine2(PointsF points);
  bool AddLine2I(Points points);
  bool AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle);
  bool AddArcI(int x, int y, int width, int height, float startAngle, float sweepAngle);
  bool AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
  bool AddBezierI(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  bool AddBeziers(PointsF points);
  bool AddBeziersI(Points points);
  bool AddCurve(PointsF points);
  bool AddCurveI(Points points);
  bool AddCurve2(PointsF points, float tension);
  bool AddCurve2I(Points points, float tension);
  bool AddCurve3(PointsF points, int offset, int segments, float tension);
  bool AddCurve3I(Points points, int offset, int segments, float tension);
  bool AddClosedCurve(PointsF points);
  bool AddClosedCurveI(Points points);
  bool AddClosedCurve2(PointsF points, float tension);
  bool AddClosedCurve2I(Points points, float tension);
  bool AddRectangle(float x, float y, float width, float height);
  bool AddRectangleI(int x, int y, int width, int height);
  bool AddRectangles(RectsF rects);
  bool AddRectanglesI(Rects rects);
  bool AddEllipse(float x, float y, float width, float height);
  bool AddEllipseI(int x, int y, int width, int height);
  bool AddPie(float x, float y, float width, float height, float startAngle, float sweepAngle);
  bool AddPieI(int x, int y, int width, int height, float startAngle, float sweepAngle);
  bool AddPolygon(PointsF points);
  bool AddPolygonI(Points points);
  // Each corner's ellipse spans that share (1 to 100) of the width and height, in whole units.
  bool AddRoundRectangle(float x, float y, float width, float height, int cornerPercent);
  bool AddPath(const GpPath& path, bool connect = false);
  bool AddString(std::string_view text, const GpFontFamily& family, int emSize, const RectF& layout,
                 int style = FontStyleRegular, const GpStringFormat& format = {});
  bool AddStringW(std::wstring_view text, const GpFontFamily& family, int emSize,
                  const RectF& layout, int style = FontStyleRegular,
                  const GpStringFormat& format = {});
  bool AddStringI(std::string_view text, const GpFontFamily& family, int emSize, const Rect& layout,
                  int style = FontStyleRegular, const GpStringFormat& format = {});
  bool AddStringIW(std::wstring_view text, const GpFontFamily& family, int emSize,
                   const Rect& layout, int style = FontStyleRegular,
                   const GpStringFormat& format = {});
};

}  // namespace gp
