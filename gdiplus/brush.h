// What the four kinds of brush share.
#pragma once

#include "gdiplus/object.h"

namespace gp {

class GpBrush : public GpObject<Gdiplus::GpBrush, Gdiplus::DllExports::GdipDeleteBrush> {
 public:
  bool Clone(GpBrush& target) const;
  BrushType GetType() const;

 protected:
  GpBrush() = default;
};

}  // namespace gp
