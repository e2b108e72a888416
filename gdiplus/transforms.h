// The transform that graphics, pens and three kinds of brush apply to what they draw. Each kind
// keeps its own and changes it through flat functions of its own, which are given here in the
// order get, set, reset, multiply, translate, scale, rotate.
#pragma once

#include "gdiplus/matrix.h"

namespace gp {

namespace flat = Gdiplus::DllExports;

// Runs `step` between two calls of `translate`, all three with the same order. The order is the
// flat API's integer, as callers of the flat API give it: any value but Prepend (0) goes on as
// Append, since GDI+ versions differ on what an unknown order means, and an integer can hold a
// value that the enumeration cannot.
template <typename Object, typename Step>
bool AboutCentre(Object& object, bool (Object::*translate)(float, float, MatrixOrder),
                 PointF centre, int order, Step step) {
  const bool prepend = order == MatrixOrderPrepend;
  const MatrixOrder validOrder = prepend ? MatrixOrderPrepend : MatrixOrderAppend;
  const PointF shift = prepend ? centre : PointF{-centre.x, -centre.y};
  return EachOf([&] { return (object.*translate)(shift.x, shift.y, validOrder); },
                [&] { return step(validOrder); },
                [&] { return (object.*translate)(-shift.x, -shift.y, validOrder); });
}

// A base for the wrapper class `Self`.
template <typename Self, auto kGet, auto kSet, auto kReset, auto kMultiply, auto kTranslate,
          auto kScale, auto kRotate>
class Transforms {
 public:
  // Fills a matrix that the caller has created.
  bool GetTransform(GpMatrix& target) const { return Run(kGet, target.GetNativeHandle()); }
  bool SetTransform(const GpMatrix& matrix) { return Run(kSet, matrix.GetNativeHandle()); }
  bool ResetTransform() { return Run(kReset); }
  bool MultiplyTransform(const GpMatrix& matrix, MatrixOrder order = MatrixOrderPrepend) {
    return Run(kMultiply, matrix.GetNativeHandle(), order);
  }
  bool TranslateTransform(float dx, float dy, MatrixOrder order = MatrixOrderPrepend) {
    return Run(kTranslate, dx, dy, order);
  }
  bool ScaleTransform(float sx, float sy, MatrixOrder order = MatrixOrderPrepend) {
    return Run(kScale, sx, sy, order);
  }
  bool RotateTransform(float angle, MatrixOrder order = MatrixOrderPrepend) {
    return Run(kRotate, angle, order);
  }

  // About a centre, before (Prepend) or after (Append) the transform there is; see AboutCentre.
  bool ScaleTransformAt(float sx, float sy, PointF centre, int order = MatrixOrderPrepend) {
    return AboutCentre(*this, &Transforms::TranslateTransform, centre, order,
                       [&](MatrixOrder stepOrder) { return ScaleTransform(sx, sy, stepOrder); });
  }
  bool RotateTransformAt(float angle, PointF centre, int order = MatrixOrderPrepend) {
    return AboutCentre(*this, &Transforms::TranslateTransform, centre, order,
                       [&](MatrixOrder stepOrder) { return RotateTransform(angle, stepOrder); });
  }

 private:
  template <typename Native, typename... Parameters, typename... Arguments>
  bool Run(Status(WINGDIPAPI* function)(Native*, Parameters...), Arguments... arguments) const {
    const auto* self = static_cast<const Self*>(this);
    return Record(function(static_cast<Native*>(self->GetNativeHandle()), arguments...));
  }
};

}  // namespace gp
