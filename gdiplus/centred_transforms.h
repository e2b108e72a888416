// Scaling and rotating about a point, for every class that has a transform.
#pragma once

#include "gdiplus/object.h"

namespace gp {

// Runs `step` between two calls of `translate`, all three with the same order. Any order but
// Prepend goes on as Append, since GDI+ versions differ on what an unknown order means.
template <typename Object, typename Step>
bool AboutCentre(Object& object, bool (Object::*translate)(float, float, MatrixOrder),
                 PointF centre, MatrixOrder order, Step step) {
  const bool prepend = order == MatrixOrderPrepend;
  const MatrixOrder validOrder = prepend ? MatrixOrderPrepend : MatrixOrderAppend;
  const PointF shift = prepend ? centre : PointF{-centre.x, -centre.y};
  return EachOf([&] { return (object.*translate)(shift.x, shift.y, validOrder); },
                [&] { return step(validOrder); },
                [&] { return (object.*translate)(-shift.x, -shift.y, validOrder); });
}

// A base for a class `Self` that has TranslateTransform, ScaleTransform and RotateTransform.
template <typename Self>
class CentredTransforms {
 public:
  bool ScaleTransformAt(float sx, float sy, PointF centre, MatrixOrder order = MatrixOrderPrepend) {
    Self& self = static_cast<Self&>(*this);
    return AboutCentre(self, &Self::TranslateTransform, centre, order, [&](MatrixOrder stepOrder) {
      return self.ScaleTransform(sx, sy, stepOrder);
    });
  }

  bool RotateTransformAt(float angle, PointF centre, MatrixOrder order = MatrixOrderPrepend) {
    Self& self = static_cast<Self&>(*this);
    return AboutCentre(self, &Self::TranslateTransform, centre, order, [&](MatrixOrder stepOrder) {
      return self.RotateTransform(angle, stepOrder);
    });
  }
};

}  // namespace gp
