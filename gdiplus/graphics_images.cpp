#include <array>

#include "gdiplus/flat_call.h"
#include "gdiplus/graphics.h"
#include "gdiplus/image.h"

namespace gp {

bool GpGraphics::DrawImage(const GpImage& image, float x, float y) {
  return Call(GdipDrawImage, *this, image, x, y);
}

bool GpGraphics::DrawImageI(const GpImage& image, int x, int y) {
  return Call(GdipDrawImageI, *this, image, x, y);
}

bool GpGraphics::DrawCachedBitmap(CachedBitmap* bitmap, float x, float y) {
  return Call(GdipDrawCachedBitmap, *this, bitmap, static_cast<int>(x), static_cast<int>(y));
}

bool GpGraphics::DrawImageRect(const GpImage& image, float x, float y, float width, float height,
                               Unit unit) {
  return DrawImageRectRect(image, x, y, width, height, 0, 0, image.GetWidth(), image.GetHeight(),
                           unit);
}

bool GpGraphics::DrawImageRectI(const GpImage& image, int x, int y, int width, int height,
                                Unit unit) {
  return DrawImageRectRectI(image, x, y, width, height, 0, 0, image.GetWidth(), image.GetHeight(),
                            unit);
}

bool GpGraphics::DrawImagePoints(const GpImage& image, float x1, float y1, float x2, float y2,
                                 float x3, float y3) {
  const std::array<PointF, 3> corners{{{x1, y1}, {x2, y2}, {x3, y3}}};
  return Call(GdipDrawImagePoints, *this, image, corners, Count(corners));
}

bool GpGraphics::DrawImagePointsI(const GpImage& image, int x1, int y1, int x2, int y2, int x3,
                                  int y3) {
  const std::array<Point, 3> corners{{{x1, y1}, {x2, y2}, {x3, y3}}};
  return Call(GdipDrawImagePointsI, *this, image, corners, Count(corners));
}

bool GpGraphics::DrawImagePointRect(const GpImage& image, float x, float y, float sourceX,
                                    float sourceY, float sourceWidth, float sourceHeight,
                                    Unit unit) {
  return Call(GdipDrawImagePointRect, *this, image, x, y, sourceX, sourceY, sourceWidth,
              sourceHeight, unit);
}

bool GpGraphics::DrawImagePointRectI(const GpImage& image, int x, int y, int sourceX, int sourceY,
                                     int sourceWidth, int sourceHeight, Unit unit) {
  return Call(GdipDrawImagePointRectI, *this, image, x, y, sourceX, sourceY, sourceWidth,
              sourceHeight, unit);
}

bool GpGraphics::DrawImageRectRect(const GpImage& image, float x, float y, float width,
                                   float height, float sourceX, float sourceY, float sourceWidth,
                                   float sourceHeight, Unit unit,
                                   const ImageAttributes* attributes) {
  return Call(GdipDrawImageRectRect, *this, image, x, y, width, height, sourceX, sourceY,
              sourceWidth, sourceHeight, unit, attributes, nullptr, nullptr);
}

bool GpGraphics::DrawImageRectRectI(const GpImage& image, int x, int y, int width, int height,
                                    int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                                    Unit unit, const ImageAttributes* attributes) {
  return Call(GdipDrawImageRectRectI, *this, image, x, y, width, height, sourceX, sourceY,
              sourceWidth, sourceHeight, unit, attributes, nullptr, nullptr);
}

bool GpGraphics::DrawImagePointsRect(const GpImage& image, float x1, float y1, float x2, float y2,
                                     float x3, float y3, float sourceX, float sourceY,
                                     float sourceWidth, float sourceHeight, Unit unit,
                                     const ImageAttributes* attributes) {
  const std::array<PointF, 3> corners{{{x1, y1}, {x2, y2}, {x3, y3}}};
  return Call(GdipDrawImagePointsRect, *this, image, corners, Count(corners), sourceX, sourceY,
              sourceWidth, sourceHeight, unit, attributes, nullptr, nullptr);
}

bool GpGraphics::DrawImagePointsRectI(const GpImage& image, int x1, int y1, int x2, int y2, int x3,
                                      int y3, int sourceX, int sourceY, int sourceWidth,
                                      int sourceHeight, Unit unit,
                                      const ImageAttributes* attributes) {
  const std::array<Point, 3> corners{{{x1, y1}, {x2, y2}, {x3, y3}}};
  return Call(GdipDrawImagePointsRectI, *this, image, corners, Count(corners), sourceX, sourceY,
              sourceWidth, sourceHeight, unit, attributes, nullptr, nullptr);
}

}  // namespace gp
