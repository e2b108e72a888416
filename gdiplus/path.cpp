#include "gdiplus/path.h"

#include "gdiplus/flat_call.h"

namespace gp {
namespace {

// GDI+'s own structure frees its arrays when it goes; this one borrows ours.
struct BorrowedPathData {
  int count;
  PointF* points;
  BYTE* types;
};

bool MakeFromPoints(GpPath& path, auto create, auto points, platform::ByteView types,
                    FillMode mode) {
  path.SetNativeHandle(nullptr);
  if (types.size() != points.size()) return Refuse();
  return Make(path, create, points, types, Count(points), mode);
}

bool ReadPerPoint(auto get, const GpPath& path, auto& list, std::optional<int> count) {
  if (!count) {
    count = path.GetPointCount();
    if (*count == 0) return false;
  }
  if (*count < 0) return Refuse();
  list.assign(*count, {});
  return Call(get, path, list, *count);
}

}  // namespace

bool GpPath::Create(FillMode mode) { return Make(*this, GdipCreatePath, mode); }

bool GpPath::CreateFromPoints(PointsF points, platform::ByteView types, FillMode mode) {
  return MakeFromPoints(*this, GdipCreatePath2, points, types, mode);
}

bool GpPath::CreateFromPointsI(Points points, platform::ByteView types, FillMode mode) {
  return MakeFromPoints(*this, GdipCreatePath2I, points, types, mode);
}

bool GpPath::Clone(GpPath& target) const { return HandOver(target, GdipClonePath, *this); }

bool GpPath::Reset() { return Call(GdipResetPath, *this); }

FillMode GpPath::GetFillMode() const { return Read<FillMode>(GdipGetPathFillMode, *this); }

bool GpPath::SetFillMode(FillMode mode) { return Call(GdipSetPathFillMode, *this, mode); }

bool GpPath::GetPathData(PathData& data) const {
  data.count = 0;
  int count = 0;
  if (!Call(GdipGetPointCount, *this, &count)) return false;
  data.points.assign(count, {});
  data.types.assign(count, 0);
  if (count == 0) return false;
  BorrowedPathData borrowed{count, data.points.data(), data.types.data()};
  if (!Call(GdipGetPathData, *this, reinterpret_cast<Gdiplus::GpPathData*>(&borrowed)))
    return false;
  data.count = borrowed.count;
  return true;
}

bool GpPath::GetPathTypes(platform::Bytes& types, std::optional<int> count) const {
  return ReadPerPoint(GdipGetPathTypes, *this, types, count);
}

bool GpPath::GetPathPoints(std::vector<PointF>& points, std::optional<int> count) const {
  return ReadPerPoint(GdipGetPathPoints, *this, points, count);
}

bool GpPath::GetPathPointsI(std::vector<Point>& points, std::optional<int> count) const {
  return ReadPerPoint(GdipGetPathPointsI, *this, points, count);
}

int GpPath::GetPointCount() const { return Read<int>(GdipGetPointCount, *this); }

PointF GpPath::GetLastPoint() const { return Read<PointF>(GdipGetPathLastPoint, *this); }

RectF GpPath::GetBounds(const GpMatrix& matrix, const GpPen& pen) const {
  RectF bounds;
  Call(GdipGetPathWorldBounds, *this, &bounds, matrix, pen);
  return bounds;
}

Rect GpPath::GetBoundsI(const GpMatrix& matrix, const GpPen& pen) const {
  Rect bounds;
  Call(GdipGetPathWorldBoundsI, *this, &bounds, matrix, pen);
  return bounds;
}

bool GpPath::IsVisible(float x, float y, const GpGraphics& graphics) const {
  return Ask(GdipIsVisiblePathPoint, *this, x, y, graphics);
}

bool GpPath::IsVisibleI(int x, int y, const GpGraphics& graphics) const {
  return Ask(GdipIsVisiblePathPointI, *this, x, y, graphics);
}

bool GpPath::IsOutlineVisible(float x, float y, const GpPen& pen,
                              const GpGraphics& graphics) const {
  return Ask(GdipIsOutlineVisiblePathPoint, *this, x, y, pen, graphics);
}

bool GpPath::IsOutlineVisibleI(int x, int y, const GpPen& pen, const GpGraphics& graphics) const {
  return Ask(GdipIsOutlineVisiblePathPointI, *this, x, y, pen, graphics);
}

bool GpPath::Reverse() { return Call(GdipReversePath, *this); }

bool GpPath::Transform(const GpMatrix& matrix) { return Call(GdipTransformPath, *this, matrix); }

bool GpPath::Flatten(const GpMatrix& matrix, float flatness) {
  return Call(GdipFlattenPath, *this, matrix, flatness);
}

bool GpPath::Widen(const GpPen& pen, const GpMatrix& matrix, float flatness) {
  return Call(GdipWidenPath, *this, pen, matrix, flatness);
}

bool GpPath::WindingModeOutline(const GpMatrix& matrix, float flatness) {
  return Call(GdipWindingModeOutline, *this, matrix, flatness);
}

bool GpPath::Warp(PointsF destination, const RectF& source, const GpMatrix& matrix, WarpMode mode,
                  float flatness) {
  return Call(GdipWarpPath, *this, matrix, destination, Count(destination), source.x, source.y,
              source.width, source.height, mode, flatness);
}

}  // namespace gp
