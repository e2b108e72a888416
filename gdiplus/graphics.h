// A surface to draw on. The DC or image behind it must outlive it.
#pragma once

#include <optional>
#include <vector>

#include "gdiplus/matrix.h"
#include "gdiplus/object.h"
#include "gdiplus/string_format.h"
#include "gdiplus/transforms.h"
#include "platform/bytes.h"

namespace gp {

class GpBrush;
class GpFont;
class GpImage;
class GpPath;
class GpPen;
class GpRegion;

using GraphicsState = Gdiplus::GraphicsState;
using GraphicsContainer = Gdiplus::GraphicsContainer;
using MetafileCallback = Gdiplus::EnumerateMetafileProc;

class GpGraphics
    : public GpObject<Gdiplus::GpGraphics, Gdiplus::DllExports::GdipDeleteGraphics>,
      public Transforms<GpGraphics, flat::GdipGetWorldTransform, flat::GdipSetWorldTransform,
                        flat::GdipResetWorldTransform, flat::GdipMultiplyWorldTransform,
                        flat::GdipTranslateWorldTransform, flat::GdipScaleWorldTransform,
                        flat::GdipRotateWorldTransform> {
 public:
  GpGraphics() = default;
  explicit GpGraphics(HDC dc) { CreateFromHdc(dc); }
  explicit GpGraphics(GpImage& image) { CreateFromImage(image); }

  bool CreateFromHwnd(HWND window, bool matchColors = false);
  bool CreateFromHdc(HDC dc, std::optional<HANDLE> device = std::nullopt);
  bool CreateFromImage(GpImage& image);
  // Leaves LastGdiplusStatus alone.
  Status Flush(FlushIntention intention = FlushIntentionFlush);
  // Between these two only GDI may draw.
  HDC GetDC();
  bool ReleaseDC(HDC dc);

  // Rendering settings.
  bool GetRenderingOrigin(int& x, int& y) const;
  bool SetRenderingOrigin(int x, int y);
  CompositingMode GetCompositingMode() const;
  bool SetCompositingMode(CompositingMode mode);
  CompositingQuality GetCompositingQuality() const;
  bool SetCompositingQuality(CompositingQuality quality);
  TextRenderingHint GetTextRenderingHint() const;
  bool SetTextRenderingHint(TextRenderingHint hint);
  unsigned GetTextContrast() const;
  bool SetTextContrast(unsigned contrast);
  InterpolationMode GetInterpolationMode() const;
  bool SetInterpolationMode(InterpolationMode mode);
  SmoothingMode GetSmoothingMode() const;
  bool SetSmoothingMode(SmoothingMode mode);
  PixelOffsetMode GetPixelOffsetMode() const;
  bool SetPixelOffsetMode(PixelOffsetMode mode);
  // Also writes the answer into `color`.
  Argb GetNearestColor(Argb& color) const;

  // The page that the world is drawn on, and converting points between the two.
  bool SetPageUnit(Unit unit);
  Unit GetPageUnit() const;
  bool SetPageScale(float scale);
  float GetPageScale() const;
  float GetDpiX() const;
  float GetDpiY() const;
  bool TransformPoints(CoordinateSpace to, CoordinateSpace from, std::span<PointF> points) const;
  bool TransformPointsI(CoordinateSpace to, CoordinateSpace from, std::span<Point> points) const;

  // Saved states, containers and comments.
  GraphicsState Save();
  bool Restore(GraphicsState state);
  GraphicsContainer BeginContainer(const RectF& destination, const RectF& source,
                                   Unit unit = UnitWorld);
  GraphicsContainer BeginContainerI(const Rect& destination, const Rect& source,
                                    Unit unit = UnitWorld);
  GraphicsContainer BeginContainer2();
  bool EndContainer(GraphicsContainer container);
  bool AddComment(platform::ByteView comment);

  // Outlines.
  bool DrawLine(const GpPen& pen, float x1, float y1, float x2, float y2);
  bool DrawLineI(const GpPen& pen, int x1, int y1, int x2, int y2);
  bool DrawLines(const GpPen& pen, PointsF points);
  bool DrawLinesI(const GpPen& pen, Points points);
  bool DrawArc(const GpPen& pen, float x, float y, float width, float height, float startAngle,
               float sweepAngle);
  bool DrawArcI(const GpPen& pen, int x, int y, int width, int height, float startAngle,
                float sweepAngle);
  bool DrawBezier(const GpPen& pen, float x1, float y1, float x2, float y2, float x3, float y3,
                  float x4, float y4);
  bool DrawBezierI(const GpPen& pen, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                   int y4);
  bool DrawBeziers(const GpPen& pen, PointsF points);
  bool DrawBeziersI(const GpPen& pen, Points points);
  bool DrawRectangle(const GpPen& pen, float x, float y, float width, float height);
  bool DrawRectangleI(const GpPen& pen, int x, int y, int width, int height);
  bool DrawRectangles(const GpPen& pen, RectsF rects);
  bool DrawRectanglesI(const GpPen& pen, Rects rects);
  bool DrawEllipse(const GpPen& pen, float x, float y, float width, float height);
  bool DrawEllipseI(const GpPen& pen, int x, int y, int width, int height);
  bool DrawPie(const GpPen& pen, float x, float y, float width, float height, float startAngle,
               float sweepAngle);
  bool DrawPieI(const GpPen& pen, int x, int y, int width, int height, float startAngle,
                float sweepAngle);
  bool DrawPolygon(const GpPen& pen, PointsF points);
  bool DrawPolygonI(const GpPen& pen, Points points);
  bool DrawCurve(const GpPen& pen, PointsF points);
  bool DrawCurveI(const GpPen& pen, Points points);
  bool DrawCurve2(const GpPen& pen, PointsF points, float tension);
  bool DrawCurve2I(const GpPen& pen, Points points, float tension);
  bool DrawCurve3(const GpPen& pen, PointsF points, int offset, int segments, float tension);
  bool DrawCurve3I(const GpPen& pen, Points points, int offset, int segments, float tension);
  bool DrawClosedCurve(const GpPen& pen, PointsF points);
  bool DrawClosedCurveI(const GpPen& pen, Points points);
  bool DrawClosedCurve2(const GpPen& pen, PointsF points, float tension);
  bool DrawClosedCurve2I(const GpPen& pen, Points points, float tension);
  bool DrawPath(const GpPen& pen, const GpPath& path);

  // Fills. Clear replaces the pixels inside the clip, alpha included; the others blend.
  bool Clear(Argb color = 0);
  bool FillRectangleRect(const GpBrush& brush, const RectF& rect);
  bool FillRectangle(const GpBrush& brush, float x, float y, float width, float height);
  bool FillRectangleI(const GpBrush& brush, int x, int y, int width, int height);
  bool FillRectangles(const GpBrush& brush, RectsF rects);
  bool FillRectanglesI(const GpBrush& brush, Rects rects);
  bool FillPolygon(const GpBrush& brush, PointsF points, FillMode mode = FillModeAlternate);
  bool FillPolygonI(const GpBrush& brush, Points points, FillMode mode = FillModeAlternate);
  bool FillEllipse(const GpBrush& brush, float x, float y, float width, float height);
  bool FillEllipseI(const GpBrush& brush, int x, int y, int width, int height);
  bool FillPie(const GpBrush& brush, float x, float y, float width, float height, float startAngle,
               float sweepAngle);
  bool FillPieI(const GpBrush& brush, int x, int y, int width, int height, float startAngle,
                float sweepAngle);
  bool FillClosedCurve(const GpBrush& brush, PointsF points);
  bool FillClosedCurveI(const GpBrush& brush, Points points);
  bool FillClosedCurve2(const GpBrush& brush, PointsF points, float tension,
                        FillMode mode = FillModeAlternate);
  bool FillClosedCurve2I(const GpBrush& brush, Points points, float tension,
                         FillMode mode = FillModeAlternate);
  bool FillPath(const GpBrush& brush, const GpPath& path);
  bool FillRegion(const GpBrush& brush, const GpRegion& region);

  // Text. A layout rectangle without width and height sets no limit.
  bool DrawString(std::string_view text, const GpFont& font, const GpBrush& brush,
                  const RectF& layout, const GpStringFormat& format = {});
  bool DrawStringW(std::wstring_view text, const GpFont& font, const GpBrush& brush,
                   const RectF& layout, const GpStringFormat& format = {});
  bool MeasureString(std::string_view text, const GpFont& font, const RectF& layout,
                     const GpStringFormat& format, RectF& bounds) const;
  bool MeasureStringW(std::wstring_view text, const GpFont& font, const RectF& layout,
                      const GpStringFormat& format, RectF& bounds) const;
  // `count` is the number of ranges that the format holds. A failure leaves `regions` alone.
  bool MeasureCharacterRanges(std::string_view text, const GpFont& font, const RectF& layout,
                              const GpStringFormat& format, int count,
                              std::vector<GpRegion>& regions) const;
  bool MeasureCharacterRangesW(std::wstring_view text, const GpFont& font, const RectF& layout,
                               const GpStringFormat& format, int count,
                               std::vector<GpRegion>& regions) const;
  // Every glyph needs a position; with DriverStringOptionsRealizedAdvance only the first does.
  bool DrawDriverString(std::string_view text, const GpFont& font, const GpBrush& brush,
                        PointsF positions, int options = DriverStringOptionsCmapLookup,
                        const GpMatrix& matrix = {});
  bool DrawDriverStringW(std::wstring_view text, const GpFont& font, const GpBrush& brush,
                         PointsF positions, int options = DriverStringOptionsCmapLookup,
                         const GpMatrix& matrix = {});

  // Images. Three points are the upper-left, upper-right and lower-left corners of the destination.
  bool DrawImage(const GpImage& image, float x, float y);
  bool DrawImageI(const GpImage& image, int x, int y);
  bool DrawCachedBitmap(CachedBitmap* bitmap, float x, float y);
  bool DrawImageRect(const GpImage& image, float x, float y, float width, float height,
                     Unit unit = UnitPixel);
  bool DrawImageRectI(const GpImage& image, int x, int y, int width, int height,
                      Unit unit = UnitPixel);
  bool DrawImagePoints(const GpImage& image, float x1, float y1, float x2, float y2, float x3,
                       float y3);
  bool DrawImagePointsI(const GpImage& image, int x1, int y1, int x2, int y2, int x3, int y3);
  bool DrawImagePointRect(const GpImage& image, float x, float y, float sourceX, float sourceY,
                          float sourceWidth, float sourceHeight, Unit unit = UnitPixel);
  bool DrawImagePointRectI(const GpImage& image, int x, int y, int sourceX, int sourceY,
                           int sourceWidth, int sourceHeight, Unit unit = UnitPixel);
  bool DrawImageRectRect(const GpImage& image, float x, float y, float width, float height,
                         float sourceX, float sourceY, float sourceWidth, float sourceHeight,
                         Unit unit = UnitPixel, const ImageAttributes* attributes = nullptr);
  bool DrawImageRectRectI(const GpImage& image, int x, int y, int width, int height, int sourceX,
                          int sourceY, int sourceWidth, int sourceHeight, Unit unit = UnitPixel,
                          const ImageAttributes* attributes = nullptr);
  bool DrawImagePointsRect(const GpImage& image, float x1, float y1, float x2, float y2, float x3,
                           float y3, float sourceX, float sourceY, float sourceWidth,
                           float sourceHeight, Unit unit = UnitPixel,
                           const ImageAttributes* attributes = nullptr);
  bool DrawImagePointsRectI(const GpImage& image, int x1, int y1, int x2, int y2, int x3, int y3,
                            int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                            Unit unit = UnitPixel, const ImageAttributes* attributes = nullptr);

  // Metafile playback. The callback gets each record, and `data`.
  bool EnumerateMetafileDestPoint(const GpImage& metafile, PointF destination,
                                  MetafileCallback callback, void* data = nullptr,
                                  const ImageAttributes* attributes = nullptr);
  bool EnumerateMetafileDestPointI(const GpImage& metafile, Point destination,
                                   MetafileCallback callback, void* data = nullptr,
                                   const ImageAttributes* attributes = nullptr);
  bool EnumerateMetafileDestPoints(const GpImage& metafile, PointsF destination,
                                   MetafileCallback callback, void* data = nullptr,
                                   const ImageAttributes* attributes = nullptr);
  bool EnumerateMetafileDestPointsI(const GpImage& metafile, Points destination,
                                    MetafileCallback callback, void* data = nullptr,
                                    const ImageAttributes* attributes = nullptr);
  bool EnumerateMetafileDestRect(const GpImage& metafile, const RectF& destination,
                                 MetafileCallback callback, void* data = nullptr,
                                 const ImageAttributes* attributes = nullptr);
  bool EnumerateMetafileDestRectI(const GpImage& metafile, const Rect& destination,
                                  MetafileCallback callback, void* data = nullptr,
                                  const ImageAttributes* attributes = nullptr);
  bool EnumerateMetafileSrcRectDestPoint(const GpImage& metafile, PointF destination,
                                         const RectF& source, Unit sourceUnit,
                                         MetafileCallback callback, void* data = nullptr,
                                         const ImageAttributes* attributes = nullptr);
  bool EnumerateMetafileSrcRectDestPointI(const GpImage& metafile, Point destination,
                                          const Rect& source, Unit sourceUnit,
                                          MetafileCallback callback, void* data = nullptr,
                                          const ImageAttributes* attributes = nullptr);
  bool EnumerateMetafileSrcRectDestPoints(const GpImage& metafile, PointsF destination,
                                          const RectF& source, Unit sourceUnit,
                                          MetafileCallback callback, void* data = nullptr,
                                          const ImageAttributes* attributes = nullptr);
  bool EnumerateMetafileSrcRectDestPointsI(const GpImage& metafile, Points destination,
                                           const Rect& source, Unit sourceUnit,
                                           MetafileCallback callback, void* data = nullptr,
                                           const ImageAttributes* attributes = nullptr);
  bool EnumerateMetafileSrcRectDestRect(const GpImage& metafile, const RectF& destination,
                                        const RectF& source, Unit sourceUnit,
                                        MetafileCallback callback, void* data = nullptr,
                                        const ImageAttributes* attributes = nullptr);
  bool EnumerateMetafileSrcRectDestRectI(const GpImage& metafile, const Rect& destination,
                                         const Rect& source, Unit sourceUnit,
                                         MetafileCallback callback, void* data = nullptr,
                                         const ImageAttributes* attributes = nullptr);

  // Clipping. GetClip fills a region that the caller has created.
  bool SetClipGraphics(const GpGraphics& other, CombineMode mode = CombineModeReplace);
  bool SetClipPath(const GpPath& path, CombineMode mode = CombineModeReplace);
  bool SetClipRect(float x, float y, float width, float height,
                   CombineMode mode = CombineModeReplace);
  bool SetClipRectI(int x, int y, int width, int height, CombineMode mode = CombineModeReplace);
  bool SetClipRegion(const GpRegion& region, CombineMode mode = CombineModeReplace);
  bool SetClipHrgn(HRGN region, CombineMode mode = CombineModeReplace);
  bool ResetClip();
  bool TranslateClip(float dx, float dy);
  bool TranslateClipI(int dx, int dy);
  bool GetClip(GpRegion& target) const;
  RectF GetClipBounds() const;
  Rect GetClipBoundsI() const;
  RectF GetVisibleClipBounds() const;
  Rect GetVisibleClipBoundsI() const;
  bool IsClipEmpty() const;
  bool IsVisibleClipEmpty() const;
  bool IsVisiblePoint(float x, float y) const;
  bool IsVisiblePointI(int x, int y) const;
  bool IsVisibleRect(float x, float y, float width, float height) const;
  bool IsVisibleRectI(int x, int y, int width, int height) const;
};

}  // namespace gp
