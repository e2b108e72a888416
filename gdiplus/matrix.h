// An affine transform of the plane.
#pragma once

#include <array>

#include "gdiplus/object.h"

namespace gp {

using MatrixElements = std::array<float, 6>;  // m11, m12, m21, m22, dx, dy

class GpMatrix : public GpObject<Gdiplus::GpMatrix, Gdiplus::DllExports::GdipDeleteMatrix> {
 public:
  GpMatrix() = default;

  // The identity.
  bool Create();
  bool CreateFromElements(float m11, float m12, float m21, float m22, float dx, float dy);
  // Maps the rectangle onto the parallelogram with these corners.
  bool CreateFromRect(const RectF& rect, PointF upperLeft, PointF upperRight, PointF lowerLeft);
  bool CreateFromRectI(const Rect& rect, Point upperLeft, Point upperRight, Point lowerLeft);
  bool Clone(GpMatrix& target) const;

  bool SetElements(float m11, float m12, float m21, float m22, float dx, float dy);
  bool GetElements(MatrixElements& elements) const;
  float GetOffsetX() const;
  float GetOffsetY() const;
  bool Reset();

  bool Multiply(const GpMatrix& matrix, MatrixOrder order = MatrixOrderPrepend);
  bool Translate(float dx, float dy, MatrixOrder order = MatrixOrderPrepend);
  bool Rotate(float angle, MatrixOrder order = MatrixOrderPrepend);
  // About a centre; any order but Prepend (0) appends, as AboutCentre explains.
  bool RotateAt(float angle, PointF centre, int order = MatrixOrderPrepend);
  bool Scale(float sx, float sy, MatrixOrder order = MatrixOrderPrepend);
  bool ScaleAt(float sx, float sy, PointF centre, int order = MatrixOrderPrepend);
  bool Shear(float shearX, float shearY, MatrixOrder order = MatrixOrderPrepend);
  bool Invert();

  // In place. Vectors are not moved by the offset.
  bool TransformPoints(std::span<PointF> points) const;
  bool TransformPointsI(std::span<Point> points) const;
  bool TransformVectors(std::span<PointF> vectors) const;
  bool TransformVectorsI(std::span<Point> vectors) const;

  bool IsInvertible() const;
  bool IsIdentity() const;
  bool IsEqual(const GpMatrix& matrix) const;
};

}  // namespace gp
