// A brush of one colour.
#pragma once

#include "gdiplus/brush.h"

namespace gp {

class GpSolidFill : public GpBrush {
 public:
  GpSolidFill() = default;
  explicit GpSolidFill(Argb color) { Create(color); }

  bool Create(Argb color);
  bool SetColor(Argb color);
  Argb GetColor() const;
};

}  // namespace gp
