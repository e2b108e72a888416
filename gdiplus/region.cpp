#include "gdiplus/region.h"

#include <algorithm>

#include "gdiplus/flat_call.h"

namespace gp {
namespace {

int ReadScans(auto get, const GpRegion& region, const GpMatrix& matrix, auto& scans) {
  const int count = region.GetScansCount(matrix);
  if (LastGdiplusStatus != Ok) return 0;
  scans.assign(count, {});
  int filled = count;
  Call(get, region, scans, &filled, matrix);
  return count;
}

}  // namespace

bool GpRegion::Create() { return Make(*this, GdipCreateRegion); }

bool GpRegion::CreateFromRect(const RectF& rect) {
  return Make(*this, GdipCreateRegionRect, &rect);
}

bool GpRegion::CreateFromRectI(const Rect& rect) {
  return Make(*this, GdipCreateRegionRectI, &rect);
}

bool GpRegion::CreateFromPath(const GpPath& path) {
  return Make(*this, GdipCreateRegionPath, path);
}

bool GpRegion::CreateFromHrgn(HRGN region) { return Make(*this, GdipCreateRegionHrgn, region); }

bool GpRegion::CreateFromRgnData(platform::ByteView data, int size) {
  SetNativeHandle(nullptr);
  if (!Fits(size, data)) return Refuse();
  return Make(*this, GdipCreateRegionRgnData, data, size);
}

bool GpRegion::Clone(GpRegion& target) const { return HandOver(target, GdipCloneRegion, *this); }

bool GpRegion::MakeInfinite() { return Call(GdipSetInfinite, *this); }

bool GpRegion::MakeEmpty() { return Call(GdipSetEmpty, *this); }

bool GpRegion::CombineRect(const RectF& rect, CombineMode mode) {
  return Call(GdipCombineRegionRect, *this, &rect, mode);
}

bool GpRegion::CombineRectI(const Rect& rect, CombineMode mode) {
  return Call(GdipCombineRegionRectI, *this, &rect, mode);
}

bool GpRegion::CombineRegion(const GpRegion& region, CombineMode mode) {
  return Call(GdipCombineRegionRegion, *this, region, mode);
}

bool GpRegion::CombinePath(const GpPath& path, CombineMode mode) {
  return Call(GdipCombineRegionPath, *this, path, mode);
}

bool GpRegion::Translate(float dx, float dy) { return Call(GdipTranslateRegion, *this, dx, dy); }

bool GpRegion::TranslateI(int dx, int dy) { return Call(GdipTranslateRegionI, *this, dx, dy); }

bool GpRegion::Transform(const GpMatrix& matrix) {
  return Call(GdipTransformRegion, *this, matrix);
}

RectF GpRegion::GetBounds(const GpGraphics& graphics) const {
  return Read<RectF>(GdipGetRegionBounds, *this, graphics);
}

Rect GpRegion::GetBoundsI(const GpGraphics& graphics) const {
  return Read<Rect>(GdipGetRegionBoundsI, *this, graphics);
}

int GpRegion::GetDataSize() const { return Read<UINT>(GdipGetRegionDataSize, *this); }

platform::Bytes GpRegion::GetData(int size, unsigned* filled) const {
  platform::Bytes data(std::max(size, 0));
  Call(GdipGetRegionData, *this, data, Count(data), filled);
  return data;
}

platform::OwnedRegion GpRegion::GetHRGN(const GpGraphics& graphics) const {
  return platform::OwnedRegion(Read<HRGN>(GdipGetRegionHRgn, *this, graphics));
}

bool GpRegion::IsEmpty(const GpGraphics& graphics) const {
  return Ask(GdipIsEmptyRegion, *this, graphics);
}

bool GpRegion::IsInfinite(const GpGraphics& graphics) const {
  return Ask(GdipIsInfiniteRegion, *this, graphics);
}

bool GpRegion::IsEqual(const GpRegion& region, const GpGraphics& graphics) const {
  return Ask(GdipIsEqualRegion, *this, region, graphics);
}

bool GpRegion::IsVisiblePoint(PointF point, const GpGraphics& graphics) const {
  return Ask(GdipIsVisibleRegionPoint, *this, point.x, point.y, graphics);
}

bool GpRegion::IsVisiblePointI(Point point, const GpGraphics& graphics) const {
  return Ask(GdipIsVisibleRegionPointI, *this, point.x, point.y, graphics);
}

bool GpRegion::IsVisibleRect(const RectF& rect, const GpGraphics& graphics) const {
  return Ask(GdipIsVisibleRegionRect, *this, rect.x, rect.y, rect.width, rect.height, graphics);
}

bool GpRegion::IsVisibleRectI(const Rect& rect, const GpGraphics& graphics) const {
  return Ask(GdipIsVisibleRegionRectI, *this, rect.x, rect.y, rect.width, rect.height, graphics);
}

int GpRegion::GetScansCount(const GpMatrix& matrix) const {
  UINT count = 0;
  return Call(GdipGetRegionScansCount, *this, &count, matrix) ? count : 0;
}

int GpRegion::GetScans(const GpMatrix& matrix, std::vector<RectF>& scans) const {
  return ReadScans(GdipGetRegionScans, *this, matrix, scans);
}

int GpRegion::GetScansI(const GpMatrix& matrix, std::vector<Rect>& scans) const {
  return ReadScans(GdipGetRegionScansI, *this, matrix, scans);
}

}  // namespace gp
