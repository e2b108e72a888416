#include "gdiplus/solid_fill.h"

#include "gdiplus/flat_call.h"

namespace gp {

bool GpSolidFill::Create(Argb color) { return Make(*this, GdipCreateSolidFill, color); }

bool GpSolidFill::SetColor(Argb color) { return Call(GdipSetSolidFillColor, *this, color); }

Argb GpSolidFill::GetColor() const { return Read<Argb>(GdipGetSolidFillColor, *this); }

}  // namespace gp
