#include "gdiplus/matrix.h"

#include <array>

#include "gdiplus/flat_call.h"
#include "gdiplus/transforms.h"

namespace gp {
namespace {

constexpr std::size_t kOffsetX = 4;
constexpr std::size_t kOffsetY = 5;

float ElementOf(const GpMatrix& matrix, std::size_t index) {
  MatrixElements elements{};
  matrix.GetElements(elements);
  return elements[index];
}

}  // namespace

bool GpMatrix::Create() { return Make(*this, GdipCreateMatrix); }

bool GpMatrix::CreateFromElements(float m11, float m12, float m21, float m22, float dx, float dy) {
  return Make(*this, GdipCreateMatrix2, m11, m12, m21, m22, dx, dy);
}

bool GpMatrix::CreateFromRect(const RectF& rect, PointF upperLeft, PointF upperRight,
                              PointF lowerLeft) {
  return Make(*this, GdipCreateMatrix3, &rect, std::array{upperLeft, upperRight, lowerLeft});
}

bool GpMatrix::CreateFromRectI(const Rect& rect, Point upperLeft, Point upperRight,
                               Point lowerLeft) {
  return Make(*this, GdipCreateMatrix3I, &rect, std::array{upperLeft, upperRight, lowerLeft});
}

bool GpMatrix::Clone(GpMatrix& target) const { return HandOver(target, GdipCloneMatrix, *this); }

bool GpMatrix::SetElements(float m11, float m12, float m21, float m22, float dx, float dy) {
  return Call(GdipSetMatrixElements, *this, m11, m12, m21, m22, dx, dy);
}

bool GpMatrix::GetElements(MatrixElements& elements) const {
  elements = {};
  return Call(GdipGetMatrixElements, *this, elements);
}

float GpMatrix::GetOffsetX() const { return ElementOf(*this, kOffsetX); }

float GpMatrix::GetOffsetY() const { return ElementOf(*this, kOffsetY); }

bool GpMatrix::Reset() { return SetElements(1, 0, 0, 1, 0, 0); }

bool GpMatrix::Multiply(const GpMatrix& matrix, MatrixOrder order) {
  return Call(GdipMultiplyMatrix, *this, matrix, order);
}

bool GpMatrix::Translate(float dx, float dy, MatrixOrder order) {
  return Call(GdipTranslateMatrix, *this, dx, dy, order);
}

bool GpMatrix::Rotate(float angle, MatrixOrder order) {
  return Call(GdipRotateMatrix, *this, angle, order);
}

bool GpMatrix::RotateAt(float angle, PointF centre, int order) {
  return AboutCentre(*this, &GpMatrix::Translate, centre, order,
                     [&](MatrixOrder stepOrder) { return Rotate(angle, stepOrder); });
}

bool GpMatrix::Scale(float sx, float sy, MatrixOrder order) {
  return Call(GdipScaleMatrix, *this, sx, sy, order);
}

bool GpMatrix::ScaleAt(float sx, float sy, PointF centre, int order) {
  return AboutCentre(*this, &GpMatrix::Translate, centre, order,
                     [&](MatrixOrder stepOrder) { return Scale(sx, sy, stepOrder); });
}

bool GpMatrix::Shear(float shearX, float shearY, MatrixOrder order) {
  return Call(GdipShearMatrix, *this, shearX, shearY, order);
}

bool GpMatrix::Invert() { return Call(GdipInvertMatrix, *this); }

bool GpMatrix::TransformPoints(std::span<PointF> points) const {
  return Call(GdipTransformMatrixPoints, *this, points, Count(points));
}

bool GpMatrix::TransformPointsI(std::span<Point> points) const {
  return Call(GdipTransformMatrixPointsI, *this, points, Count(points));
}

bool GpMatrix::TransformVectors(std::span<PointF> vectors) const {
  return Call(GdipVectorTransformMatrixPoints, *this, vectors, Count(vectors));
}

bool GpMatrix::TransformVectorsI(std::span<Point> vectors) const {
  return Call(GdipVectorTransformMatrixPointsI, *this, vectors, Count(vectors));
}

bool GpMatrix::IsInvertible() const { return Ask(GdipIsMatrixInvertible, *this); }

bool GpMatrix::IsIdentity() const { return Ask(GdipIsMatrixIdentity, *this); }

bool GpMatrix::IsEqual(const GpMatrix& matrix) const {
  return Ask(GdipIsMatrixEqual, *this, matrix);
}

}  // namespace gp
