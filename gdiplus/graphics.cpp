#include "gdiplus/graphics.h"

#include "gdiplus/flat_call.h"
#include "gdiplus/image.h"
#include "gdiplus/matrix.h"

namespace gp {

bool GpGraphics::CreateFromHwnd(HWND window, bool matchColors) {
  return Make(*this, matchColors ? GdipCreateFromHWNDICM : GdipCreateFromHWND, window);
}

bool GpGraphics::CreateFromHdc(HDC dc, std::optional<HANDLE> device) {
  return device ? Make(*this, GdipCreateFromHDC2, dc, *device) : Make(*this, GdipCreateFromHDC, dc);
}

bool GpGraphics::CreateFromImage(GpImage& image) {
  return Make(*this, GdipGetImageGraphicsContext, image);
}

Status GpGraphics::Flush(FlushIntention intention) {
  return GdipFlush(GetNativeHandle(), intention);
}

HDC GpGraphics::GetDC() { return Read<HDC>(GdipGetDC, *this); }

bool GpGraphics::ReleaseDC(HDC dc) { return Call(GdipReleaseDC, *this, dc); }

bool GpGraphics::GetRenderingOrigin(int& x, int& y) const {
  return Call(GdipGetRenderingOrigin, *this, &x, &y);
}

bool GpGraphics::SetRenderingOrigin(int x, int y) {
  return Call(GdipSetRenderingOrigin, *this, x, y);
}

CompositingMode GpGraphics::GetCompositingMode() const {
  return Read<CompositingMode>(GdipGetCompositingMode, *this);
}

bool GpGraphics::SetCompositingMode(CompositingMode mode) {
  return Call(GdipSetCompositingMode, *this, mode);
}

CompositingQuality GpGraphics::GetCompositingQuality() const {
  return Read<CompositingQuality>(GdipGetCompositingQuality, *this);
}

bool GpGraphics::SetCompositingQuality(CompositingQuality quality) {
  return Call(GdipSetCompositingQuality, *this, quality);
}

TextRenderingHint GpGraphics::GetTextRenderingHint() const {
  return Read<TextRenderingHint>(GdipGetTextRenderingHint, *this);
}

bool GpGraphics::SetTextRenderingHint(TextRenderingHint hint) {
  return Call(GdipSetTextRenderingHint, *this, hint);
}

unsigned GpGraphics::GetTextContrast() const { return Read<UINT>(GdipGetTextContrast, *this); }

bool GpGraphics::SetTextContrast(unsigned contrast) {
  return Call(GdipSetTextContrast, *this, contrast);
}

InterpolationMode GpGraphics::GetInterpolationMode() const {
  return Read<InterpolationMode>(GdipGetInterpolationMode, *this);
}

bool GpGraphics::SetInterpolationMode(InterpolationMode mode) {
  return Call(GdipSetInterpolationMode, *this, mode);
}

SmoothingMode GpGraphics::GetSmoothingMode() const {
  return Read<SmoothingMode>(GdipGetSmoothingMode, *this);
}

bool GpGraphics::SetSmoothingMode(SmoothingMode mode) {
  return Call(GdipSetSmoothingMode, *this, mode);
}

PixelOffsetMode GpGraphics::GetPixelOffsetMode() const {
  return Read<PixelOffsetMode>(GdipGetPixelOffsetMode, *this);
}

bool GpGraphics::SetPixelOffsetMode(PixelOffsetMode mode) {
  return Call(GdipSetPixelOffsetMode, *this, mode);
}

Argb GpGraphics::GetNearestColor(Argb& color) const {
  Call(GdipGetNearestColor, *this, &color);
  return color;
}

bool GpGraphics::SetPageUnit(Unit unit) { return Call(GdipSetPageUnit, *this, unit); }

Unit GpGraphics::GetPageUnit() const { return Read<Unit>(GdipGetPageUnit, *this); }

bool GpGraphics::SetPageScale(float scale) { return Call(GdipSetPageScale, *this, scale); }

float GpGraphics::GetPageScale() const { return Read<float>(GdipGetPageScale, *this); }

float GpGraphics::GetDpiX() const { return Read<float>(GdipGetDpiX, *this); }

float GpGraphics::GetDpiY() const { return Read<float>(GdipGetDpiY, *this); }

bool GpGraphics::TransformPoints(CoordinateSpace to, CoordinateSpace from,
                                 std::span<PointF> points) const {
  return Call(GdipTransformPoints, *this, to, from, points, Count(points));
}

bool GpGraphics::TransformPointsI(CoordinateSpace to, CoordinateSpace from,
                                  std::span<Point> points) const {
  return Call(GdipTransformPointsI, *this, to, from, points, Count(points));
}

GraphicsState GpGraphics::Save() { return Read<GraphicsState>(GdipSaveGraphics, *this); }

bool GpGraphics::Restore(GraphicsState state) { return Call(GdipRestoreGraphics, *this, state); }

GraphicsContainer GpGraphics::BeginContainer(const RectF& destination, const RectF& source,
                                             Unit unit) {
  return Read<GraphicsContainer>(GdipBeginContainer, *this, &destination, &source, unit);
}

GraphicsContainer GpGraphics::BeginContainerI(const Rect& destination, const Rect& source,
                                              Unit unit) {
  return Read<GraphicsContainer>(GdipBeginContainerI, *this, &destination, &source, unit);
}

GraphicsContainer GpGraphics::BeginContainer2() {
  return Read<GraphicsContainer>(GdipBeginContainer2, *this);
}

bool GpGraphics::EndContainer(GraphicsContainer container) {
  return Call(GdipEndContainer, *this, container);
}

bool GpGraphics::AddComment(platform::ByteView comment) {
  return Call(GdipComment, *this, Count(comment), comment);
}

}  // namespace gp
