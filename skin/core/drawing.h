// The colours, figures and brushes that the skin's painters are made of.
#pragma once

#include <windows.h>

#include "gdiplus/drawing.h"

namespace skin {

inline constexpr COLORREF kBlack = 0x000000;
inline constexpr COLORREF kGrey = 0x808080;
inline constexpr COLORREF kWhite = 0xFFFFFF;
// Glows keep this colour whatever the accent is.
inline constexpr COLORREF kGlowColor = 0xDDCA22;

// An alpha runs from 0, clear, to 255, opaque.
constexpr gp::Argb ColorRefToArgb(COLORREF color, int alpha = 255) {
  const gp::Argb red = color & 0xFF;
  const gp::Argb green = color >> 8 & 0xFF;
  const gp::Argb blue = color >> 16 & 0xFF;
  return static_cast<gp::Argb>(alpha) << 24 | red << 16 | green << 8 | blue;
}
constexpr gp::Argb White(int alpha = 255) { return ColorRefToArgb(kWhite, alpha); }
constexpr gp::Argb Black(int alpha = 255) { return ColorRefToArgb(kBlack, alpha); }
gp::Argb Accent(int alpha = 255);

// Unlike braces, these take whole numbers as well.
constexpr gp::PointF MakePointF(float x, float y) { return {x, y}; }
constexpr gp::RectF MakeRectF(float x, float y, float width = 0, float height = 0) {
  return {x, y, width, height};
}
constexpr gp::RectF MakeRectF(const RECT& rect) {
  return MakeRectF(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// `corner` is the diameter of the corners, held to 1..100. The bottom-right one is a pixel larger.
void AddRoundRectPath(gp::GpPath& path, float x, float y, float width, float height, int corner);
// An open figure: up the left side, over two rounded corners and down the right side.
void AddTopRoundedPath(gp::GpPath& path, float x, float y, float width, float height, int corner);

// New paths of one figure each.
gp::GpPath RoundRectPath(float x, float y, float width, float height, int corner);
gp::GpPath TopRoundedPath(float x, float y, float width, float height, int corner);
gp::GpPath RectanglePath(float x, float y, float width, float height);
gp::GpPath EllipsePath(float x, float y, float width, float height);

gp::GpLineGradient VerticalGradient(float top, gp::Argb topColor, float bottom,
                                    gp::Argb bottomColor);

void Fill(gp::GpGraphics& graphics, const gp::GpPath& path, gp::Argb color);
// An alpha of 0 costs nothing.
void Fill(gp::GpGraphics& graphics, const gp::RectF& rect, gp::Argb color);
void Outline(gp::GpGraphics& graphics, const gp::GpPath& path, gp::Argb color, float width = 1);
// Strokes of the widths 1 to `count` on top of each other, so that the glow fades outwards.
void DrawGlow(gp::GpGraphics& graphics, const gp::GpPath& path, int count, COLORREF color,
              int alpha);

// The program's icon at its place in a title bar. GDI+ must have been flushed.
inline constexpr int kTitleIconSize = 17;
void DrawAppIcon(HDC dc, int x, int y);

}  // namespace skin
