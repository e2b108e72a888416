#include "gdiplus/flat_call.h"
#include "gdiplus/graphics.h"
#include "gdiplus/path.h"
#include "gdiplus/region.h"

namespace gp {

bool GpGraphics::SetClipGraphics(const GpGraphics& other, CombineMode mode) {
  return Call(GdipSetClipGraphics, *this, other, mode);
}

bool GpGraphics::SetClipPath(const GpPath& path, CombineMode mode) {
  return Call(GdipSetClipPath, *this, path, mode);
}

bool GpGraphics::SetClipRect(float x, float y, float width, float height, CombineMode mode) {
  return Call(GdipSetClipRect, *this, x, y, width, height, mode);
}

bool GpGraphics::SetClipRectI(int x, int y, int width, int height, CombineMode mode) {
  return Call(GdipSetClipRectI, *this, x, y, width, height, mode);
}

bool GpGraphics::SetClipRegion(const GpRegion& region, CombineMode mode) {
  return Call(GdipSetClipRegion, *this, region, mode);
}

bool GpGraphics::SetClipHrgn(HRGN region, CombineMode mode) {
  return Call(GdipSetClipHrgn, *this, region, mode);
}

bool GpGraphics::ResetClip() { return Call(GdipResetClip, *this); }

bool GpGraphics::TranslateClip(float dx, float dy) {
  return Call(GdipTranslateClip, *this, dx, dy);
}

bool GpGraphics::TranslateClipI(int dx, int dy) { return Call(GdipTranslateClipI, *this, dx, dy); }

bool GpGraphics::GetClip(GpRegion& target) const { return Call(GdipGetClip, *this, target); }

RectF GpGraphics::GetClipBounds() const { return Read<RectF>(GdipGetClipBounds, *this); }

Rect GpGraphics::GetClipBoundsI() const { return Read<Rect>(GdipGetClipBoundsI, *this); }

RectF GpGraphics::GetVisibleClipBounds() const {
  return Read<RectF>(GdipGetVisibleClipBounds, *this);
}

Rect GpGraphics::GetVisibleClipBoundsI() const {
  return Read<Rect>(GdipGetVisibleClipBoundsI, *this);
}

bool GpGraphics::IsClipEmpty() const { return Ask(GdipIsClipEmpty, *this); }

bool GpGraphics::IsVisibleClipEmpty() const { return Ask(GdipIsVisibleClipEmpty, *this); }

bool GpGraphics::IsVisiblePoint(float x, float y) const {
  return Ask(GdipIsVisiblePoint, *this, x, y);
}

bool GpGraphics::IsVisiblePointI(int x, int y) const {
  return Ask(GdipIsVisiblePointI, *this, x, y);
}

bool GpGraphics::IsVisibleRect(float x, float y, float width, float height) const {
  return Ask(GdipIsVisibleRect, *this, x, y, width, height);
}

bool GpGraphics::IsVisibleRectI(int x, int y, int width, int height) const {
  return Ask(GdipIsVisibleRectI, *this, x, y, width, height);
}

}  // namespace gp
