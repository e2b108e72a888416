// An area made by combining rectangles and paths.
#pragma once

#include <vector>

#include "gdiplus/graphics.h"
#include "gdiplus/matrix.h"
#include "gdiplus/path.h"

namespace gp {

class GpRegion : public GpObject<Gdiplus::GpRegion, Gdiplus::DllExports::GdipDeleteRegion> {
 public:
  GpRegion() = default;

  // The whole plane.
  bool Create();
  bool CreateFromRect(const RectF& rect);
  bool CreateFromRectI(const Rect& rect);
  bool CreateFromPath(const GpPath& path);
  bool CreateFromHrgn(HRGN region);
  // From the first `size` bytes of what GetData gave.
  bool CreateFromRgnData(platform::ByteView data, int size);
  bool Clone(GpRegion& target) const;

  bool MakeInfinite();
  bool MakeEmpty();
  bool CombineRect(const RectF& rect, CombineMode mode = CombineModeIntersect);
  bool CombineRectI(const Rect& rect, CombineMode mode = CombineModeIntersect);
  bool CombineRegion(const GpRegion& region, CombineMode mode = CombineModeIntersect);
  bool CombinePath(const GpPath& path, CombineMode mode = CombineModeIntersect);
  bool Translate(float dx, float dy);
  bool TranslateI(int dx, int dy);
  bool Transform(const GpMatrix& matrix);

  RectF GetBounds(const GpGraphics& graphics) const;
  Rect GetBoundsI(const GpGraphics& graphics) const;
  int GetDataSize() const;
  // Always `size` bytes; those that GDI+ did not fill are zero.
  platform::Bytes GetData(int size, unsigned* filled = nullptr) const;
  platform::OwnedRegion GetHRGN(const GpGraphics& graphics) const;

  bool IsEmpty(const GpGraphics& graphics) const;
  bool IsInfinite(const GpGraphics& graphics) const;
  bool IsEqual(const GpRegion& region, const GpGraphics& graphics) const;
  bool IsVisiblePoint(PointF point, const GpGraphics& graphics = {}) const;
  bool IsVisiblePointI(Point point, const GpGraphics& graphics = {}) const;
  bool IsVisibleRect(const RectF& rect, const GpGraphics& graphics = {}) const;
  bool IsVisibleRectI(const Rect& rect, const GpGraphics& graphics = {}) const;

  // The rectangles that cover the region once it is transformed. All three give their number.
  int GetScansCount(const GpMatrix& matrix) const;
  int GetScans(const GpMatrix& matrix, std::vector<RectF>& scans) const;
  int GetScansI(const GpMatrix& matrix, std::vector<Rect>& scans) const;
};

}  // namespace gp
