#include "gdiplus/flat_call.h"
#include "gdiplus/graphics.h"
#include "gdiplus/image.h"

namespace gp {

// GDI+ runs the callback before this call returns, so `data` and what it points to need to live no
// longer than that. A record reaches the graphics only when the callback plays it, and a callback
// that returns FALSE ends the enumeration early.
bool GpGraphics::EnumerateMetafileDestPoint(const GpImage& metafile, PointF destination,
                                            MetafileCallback callback, void* data,
                                            const ImageAttributes* attributes) {
  // The point places just the upper-left corner; the size comes from the metafile itself.
  return Call(GdipEnumerateMetafileDestPoint, *this, metafile, destination, callback, data,
              attributes);
}

bool GpGraphics::EnumerateMetafileDestPointI(const GpImage& metafile, Point destination,
                                             MetafileCallback callback, void* data,
                                             const ImageAttributes* attributes) {
  return Call(GdipEnumerateMetafileDestPointI, *this, metafile, destination, callback, data,
              attributes);
}

// The points are the upper-left, upper-right and lower-left corners of a parallelogram, and GDI+
// works out the fourth: (0,0), (100,0) and (20,50) put it at (120,50).
bool GpGraphics::EnumerateMetafileDestPoints(const GpImage& metafile, PointsF destination,
                                             MetafileCallback callback, void* data,
                                             const ImageAttributes* attributes) {
  // The flat function takes the points and their number separately, and GDI+ expects exactly three
  // here.
  return Call(GdipEnumerateMetafileDestPoints, *this, metafile, destination, Count(destination),
              callback, data, attributes);
}

bool GpGraphics::EnumerateMetafileDestPointsI(const GpImage& metafile, Points destination,
                                              MetafileCallback callback, void* data,
                                              const ImageAttributes* attributes) {
  return Call(GdipEnumerateMetafileDestPointsI, *this, metafile, destination, Count(destination),
              callback, data, attributes);
}

// The picture is stretched to fill the rectangle, so it is distorted when the proportions differ.
bool GpGraphics::EnumerateMetafileDestRect(const GpImage& metafile, const RectF& destination,
                                           MetafileCallback callback, void* data,
                                           const ImageAttributes* attributes) {
  return Call(GdipEnumerateMetafileDestRect, *this, metafile, destination, callback, data,
              attributes);
}

bool GpGraphics::EnumerateMetafileDestRectI(const GpImage& metafile, const Rect& destination,
                                            MetafileCallback callback, void* data,
                                            const ImageAttributes* attributes) {
  return Call(GdipEnumerateMetafileDestRectI, *this, metafile, destination, callback, data,
              attributes);
}

// `sourceUnit` applies to the source rectangle alone; the destination stays in the coordinates of
// the graphics.
bool GpGraphics::EnumerateMetafileSrcRectDestPoint(const GpImage& metafile, PointF destination,
                                                   const RectF& source, Unit sourceUnit,
                                                   MetafileCallback callback, void* data,
                                                   const ImageAttributes* attributes) {
  return Call(GdipEnumerateMetafileSrcRectDestPoint, *this, metafile, destination, source,
              sourceUnit, callback, data, attributes);
}

bool GpGraphics::EnumerateMetafileSrcRectDestPointI(const GpImage& metafile, Point destination,
                                                    const Rect& source, Unit sourceUnit,
                                                    MetafileCallback callback, void* data,
                                                    const ImageAttributes* attributes) {
  return Call(GdipEnumerateMetafileSrcRectDestPointI, *this, metafile, destination, source,
              sourceUnit, callback, data, attributes);
}

// The selected part is sheared or rotated to fit the same three corners that
// EnumerateMetafileDestPoints takes.
bool GpGraphics::EnumerateMetafileSrcRectDestPoints(const GpImage& metafile, PointsF destination,
                                                    const RectF& source, Unit sourceUnit,
                                                    MetafileCallback callback, void* data,
                                                    const ImageAttributes* attributes) {
  return Call(GdipEnumerateMetafileSrcRectDestPoints, *this, metafile, destination,
              Count(destination), source, sourceUnit, callback, data, attributes);
}

bool GpGraphics::EnumerateMetafileSrcRectDestPointsI(const GpImage& metafile, Points destination,
                                                     const Rect& source, Unit sourceUnit,
                                                     MetafileCallback callback, void* data,
                                                     const ImageAttributes* attributes) {
  return Call(GdipEnumerateMetafileSrcRectDestPointsI, *this, metafile, destination,
              Count(destination), source, sourceUnit, callback, data, attributes);
}

// Scale follows from the two rectangles: with both in the same unit, a 50 by 25 source in a 200 by
// 50 destination grows 4 times across and 2 times down.
bool GpGraphics::EnumerateMetafileSrcRectDestRect(const GpImage& metafile, const RectF& destination,
                                                  const RectF& source, Unit sourceUnit,
                                                  MetafileCallback callback, void* data,
                                                  const ImageAttributes* attributes) {
  // Both rectangles have the same type, so swapping them would still compile; the destination has
  // to come first.
  return Call(GdipEnumerateMetafileSrcRectDestRect, *this, metafile, destination, source,
              sourceUnit, callback, data, attributes);
}

bool GpGraphics::EnumerateMetafileSrcRectDestRectI(const GpImage& metafile, const Rect& destination,
                                                   const Rect& source, Unit sourceUnit,
                                                   MetafileCallback callback, void* data,
                                                   const ImageAttributes* attributes) {
  return Call(GdipEnumerateMetafileSrcRectDestRectI, *this, metafile, destination, source,
              sourceUnit, callback, data, attributes);
}

}  // namespace gp
