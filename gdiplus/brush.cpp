#include "gdiplus/brush.h"

#include "gdiplus/flat_call.h"

namespace gp {

bool GpBrush::Clone(GpBrush& target) const { return HandOver(target, GdipCloneBrush, *this); }

BrushType GpBrush::GetType() const { return Read<BrushType>(GdipGetBrushType, *this); }

}  // namespace gp
