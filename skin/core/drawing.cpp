#include "skin/core/drawing.h"

#include <algorithm>

#include "skin/core/module.h"
#include "skin/core/settings.h"

namespace skin {
namespace {

constexpr int kLargestCorner = 100;
constexpr float kQuarterTurn = 90;

}  // namespace

gp::Argb Accent(int alpha) { return ColorRefToArgb(SkinAccentColor, alpha); }

void AddRoundRectPath(gp::GpPath& path, float x, float y, float width, float height, int corner) {
  const float size = std::clamp(corner, 1, kLargestCorner);
  const float right = x + width;
  const float bottom = y + height;
  path.AddArc(right - size, y, size, size, 270, kQuarterTurn);
  path.AddArc(right - size - 1, bottom - size - 1, size + 1, size + 1, 0, kQuarterTurn);
  path.AddArc(x, bottom - size, size, size, 90, kQuarterTurn);
  path.AddArc(x, y, size, size, 180, kQuarterTurn);
  path.CloseFigure();
}

void AddTopRoundedPath(gp::GpPath& path, float x, float y, float width, float height, int corner) {
  const float size = corner;
  const float right = x + width;
  path.AddLine(x, y + height, x, y + size);
  path.AddArc(x, y, size, size, 180, kQuarterTurn);
  path.AddLine(x + size, y, right - size, y);
  path.AddArc(right - size, y, size, size, 270, kQuarterTurn);
  path.AddLine(right, y + size, right, y + height);
}

gp::GpPath RoundRectPath(float x, float y, float width, float height, int corner) {
  gp::GpPath path(gp::FillModeAlternate);
  AddRoundRectPath(path, x, y, width, height, corner);
  return path;
}

gp::GpPath TopRoundedPath(float x, float y, float width, float height, int corner) {
  gp::GpPath path(gp::FillModeAlternate);
  AddTopRoundedPath(path, x, y, width, height, corner);
  return path;
}

gp::GpPath RectanglePath(float x, float y, float width, float height) {
  gp::GpPath path(gp::FillModeAlternate);
  path.AddRectangle(x, y, width, height);
  return path;
}

gp::GpPath EllipsePath(float x, float y, float width, float height) {
  gp::GpPath path(gp::FillModeAlternate);
  path.AddEllipse(x, y, width, height);
  return path;
}

gp::GpLineGradient VerticalGradient(float top, gp::Argb topColor, float bottom,
                                    gp::Argb bottomColor) {
  return {{0, top}, {0, bottom}, topColor, bottomColor};
}

void Fill(gp::GpGraphics& graphics, const gp::GpPath& path, gp::Argb color) {
  graphics.FillPath(gp::GpSolidFill(color), path);
}

void Fill(gp::GpGraphics& graphics, const gp::RectF& rect, gp::Argb color) {
  if (color >> 24 != 0) graphics.FillRectangleRect(gp::GpSolidFill(color), rect);
}

void Outline(gp::GpGraphics& graphics, const gp::GpPath& path, gp::Argb color, float width) {
  graphics.DrawPath(gp::GpPen(color, width), path);
}

void DrawGlow(gp::GpGraphics& graphics, const gp::GpPath& path, int count, COLORREF color,
              int alpha) {
  for (int width = 1; width <= count; ++width) {
    Outline(graphics, path, ColorRefToArgb(color, alpha), width);
  }
}

void DrawAppIcon(HDC dc, int x, int y) {
  DrawIconEx(dc, x, y, SkinAppIcon, kTitleIconSize, kTitleIconSize, 0, nullptr, DI_NORMAL);
}

}  // namespace skin
