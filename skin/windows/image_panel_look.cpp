#include "skin/windows/image_panel_look.h"

#include <algorithm>
#include <array>

#include "gdiplus/drawing.h"
#include "platform/window.h"
#include "skin/core/drawing.h"

namespace skin {
namespace {

using platform::Height;
using platform::Width;

constexpr Tint kInnerOutline{kWhite, 120};

constexpr BYTE kSeparatorAlpha = 120;
constexpr Tint kHorizontalSeparatorLight{kWhite, 100};
constexpr Tint kVerticalSeparatorLight{kWhite, 120};
constexpr float kSeparatorBand = 4;

// The frame's colour is solid in a core this much smaller than the panel, and fades out from there.
constexpr float kFrameCoreInset = 20;
constexpr gp::PointF kFrameCentre{0.5F, 0.6F};  // as shares of the panel's size

gp::Argb ToArgb(Tint tint) { return ColorRefToArgb(tint.color, tint.alpha); }
gp::GpPen ThinPen(Tint tint) { return {ToArgb(tint), 1}; }

gp::RectF AreaOf(const PanelLook& look, SIZE client) {
  return MakeRectF(PictureArea(look, client));
}

bool HoldsPicture(PanelShape shape) {
  return shape == PanelShape::Rectangle || shape == PanelShape::RoundRectangle ||
         shape == PanelShape::Ellipse;
}

// Empty for a shape that holds no picture, and for a rectangle without pixels.
gp::GpPath ShapePath(PanelShape shape, const gp::RectF& rect, int corner = 0) {
  const auto [x, y, width, height] = rect;
  if (width > 0 && height > 0) {
    if (shape == PanelShape::Rectangle) return RectanglePath(x, y, width, height);
    if (shape == PanelShape::RoundRectangle) return RoundRectPath(x, y, width, height, corner);
    if (shape == PanelShape::Ellipse) return EllipsePath(x, y, width, height);
  }
  return gp::GpPath(gp::FillModeAlternate);
}

// The frame band: all that the picture area leaves over.
void ClipToFrame(gp::GpGraphics& graphics, const PanelLook& look, SIZE client) {
  const gp::RectF whole = MakeRectF(0, 0, client.cx, client.cy);
  const bool ring = look.frameLayout == FrameLayout::AllSides;
  const bool oval = ring && look.shape == PanelShape::Ellipse;
  const PanelShape outer = oval ? PanelShape::Ellipse : PanelShape::Rectangle;
  const PanelShape inner = ring && !oval ? PanelShape::RoundRectangle : outer;
  graphics.SetClipPath(ShapePath(outer, whole));
  graphics.SetClipPath(ShapePath(inner, AreaOf(look, client), look.frameWidth + 1),
                       gp::CombineModeExclude);
}

gp::GpPathGradient FrameBrush(const gp::GpPath& edge, Tint tint, const gp::RectF& whole) {
  const auto coreShare = [](float side) { return std::max(0.0F, side - kFrameCoreInset) / side; };
  gp::GpPathGradient brush(edge);
  brush.SetCenterColor(ToArgb(tint));
  brush.SetCenterPoint({kFrameCentre.x * whole.width, kFrameCentre.y * whole.height});
  brush.SetSurroundColors(std::array{gp::Argb{0}});
  brush.SetFocusScales(coreShare(whole.width), coreShare(whole.height));
  return brush;
}

void DrawFrame(gp::GpGraphics& graphics, const PanelLook& look, SIZE client) {
  graphics.SetSmoothingMode(gp::SmoothingModeAntiAlias);
  graphics.SetCompositingQuality(gp::CompositingQualityGammaCorrected);
  graphics.SetInterpolationMode(gp::InterpolationModeHighQuality);
  if (look.frameLayout < FrameLayout::AllSides || look.frameLayout > FrameLayout::Right) return;

  const gp::RectF whole = MakeRectF(0, 0, client.cx, client.cy);
  const bool oval = look.shape == PanelShape::Ellipse;
  const gp::GpPath edge = ShapePath(oval ? PanelShape::Ellipse : PanelShape::RoundRectangle, whole,
                                    2 * look.frameWidth);
  ClipToFrame(graphics, look, client);
  graphics.FillPath(FrameBrush(edge, look.frameTint, whole), edge);
  graphics.ResetClip();
}

void PlacePicture(gp::GpGraphics& graphics, const gp::GpImage& picture, PicturePlacement placement,
                  const gp::RectF& area) {
  const float width = picture.GetWidth();
  const float height = picture.GetHeight();
  switch (placement) {
    case PicturePlacement::TopLeft: graphics.DrawImage(picture, area.x, area.y); break;
    case PicturePlacement::TopRight:
      graphics.DrawImage(picture, area.x + std::max(0.0F, area.width - width), area.y);
      break;
    case PicturePlacement::Centred:
      graphics.DrawImageRect(picture, area.x + (area.width - width) / 2,
                             area.y + (area.height - height) / 2, width, height);
      break;
    case PicturePlacement::Stretched:
      graphics.DrawImageRect(picture, area.x, area.y, area.width, area.height);
      break;
    case PicturePlacement::Tiled: graphics.FillRectangleRect(gp::GpTexture(picture), area); break;
  }
}

// Narrows the clip to the shape, and leaves it so.
void DrawPicture(gp::GpGraphics& graphics, const PanelLook& look, const gp::RectF& area) {
  if (look.picture.IsEmpty() || !HoldsPicture(look.shape)) return;
  graphics.SetClipPath(ShapePath(look.shape, area, look.frameWidth), gp::CombineModeIntersect);
  look.picture.WithImage(
      [&](const gp::GpImage& picture) { PlacePicture(graphics, picture, look.placement, area); });
}

// A dark line through the middle with a light one before it. Gives the band around them, which it
// leaves as the clip.
gp::GpPath DrawSeparator(gp::GpGraphics& graphics, const PanelLook& look, SIZE client) {
  const float width = client.cx;
  const float height = client.cy;
  const float x = width / 2;
  const float y = height / 2;
  const gp::GpPen dark = ThinPen({look.separatorColor, kSeparatorAlpha});
  const bool horizontal = look.shape == PanelShape::HorizontalSeparator;

  gp::GpPath band =
      ShapePath(PanelShape::Rectangle,
                horizontal ? gp::RectF{0, y - kSeparatorBand / 2, width, kSeparatorBand}
                           : gp::RectF{x - kSeparatorBand / 2, 0, kSeparatorBand, height});
  graphics.SetClipPath(band);
  if (horizontal) {
    graphics.DrawLine(dark, 0, y, width, y);
    graphics.DrawLine(ThinPen(kHorizontalSeparatorLight), 0, y - 1, width, y - 1);
  } else {
    graphics.DrawLine(dark, x, 0, x, height);
    graphics.DrawLine(ThinPen(kVerticalSeparatorLight), x - 1, 0, x - 1, height);
  }
  return band;
}

// Empty for a mode that draws no overlay.
gp::GpLineGradient OverlayBrush(const PanelLook& look, const gp::RectF& bounds) {
  const gp::PointF top{0, bounds.y};
  const gp::PointF bottom{0, bounds.y + bounds.height};
  const gp::PointF left{bounds.x, 0};
  const gp::PointF right{bounds.x + bounds.width, 0};
  const auto linear = [&](gp::PointF start, gp::PointF end) {
    return gp::GpLineGradient(start, end, ToArgb(look.gradientStart), ToArgb(look.gradientEnd));
  };
  const auto mixedInTheMiddle = [](gp::GpLineGradient brush) {
    brush.SetLinearBlend(0.5F, 0.5F);
    return brush;
  };
  switch (look.gradient) {
    case GradientMode::Down: return linear(top, bottom);
    case GradientMode::Up: return linear(bottom, top);
    case GradientMode::Rightward: return linear(left, right);
    case GradientMode::Leftward: return linear(right, left);
    case GradientMode::FromSides: return mixedInTheMiddle(linear(left, right));
    case GradientMode::FromTopAndBottom: return mixedInTheMiddle(linear(top, bottom));
    default: return {};
  }
}

void DrawGradientOverlay(gp::GpGraphics& graphics, const PanelLook& look, const gp::GpPath& path) {
  if (const auto brush = OverlayBrush(look, path.GetBounds())) graphics.FillPath(brush, path);
}

}  // namespace

RECT PictureArea(const PanelLook& look, SIZE client) {
  const auto [right, bottom] = client;
  const int band = look.frameWidth;
  switch (look.frameLayout) {
    case FrameLayout::AllSides: return {band, band, right - band, bottom - band};
    case FrameLayout::Top: return {0, band, right, bottom};
    case FrameLayout::Bottom: return {0, 0, right, bottom - band};
    case FrameLayout::Left: return {band, 0, right, bottom};
    case FrameLayout::Right: return {0, 0, right - band, bottom};
    case FrameLayout::None: return {0, 0, right, bottom};
  }
  return {};
}

void DrawPanelGround(gp::GpGraphics& graphics, const PanelLook& look, SIZE client) {
  if (client.cx < 1 || client.cy < 1) return;
  if (look.frameLayout != FrameLayout::None) DrawFrame(graphics, look, client);

  if (look.shape == PanelShape::HorizontalSeparator ||
      look.shape == PanelShape::VerticalSeparator) {
    DrawGradientOverlay(graphics, look, DrawSeparator(graphics, look, client));
  } else {
    const gp::RectF area = AreaOf(look, client);
    DrawPicture(graphics, look, area);
    DrawGradientOverlay(graphics, look, ShapePath(look.shape, area, look.frameWidth));
  }
}

void DrawPanelOutline(gp::GpGraphics& graphics, const PanelLook& look, SIZE client) {
  if (!look.outlined || !HoldsPicture(look.shape)) return;
  const auto [x, y, width, height] = AreaOf(look, client);
  graphics.DrawPath(ThinPen(look.outlineTint),
                    ShapePath(look.shape, {x, y, width - 1, height - 1}, look.frameWidth));
  graphics.DrawPath(ThinPen(kInnerOutline),
                    ShapePath(look.shape, {x + 1, y + 1, width - 3, height - 3}, look.frameWidth));
}

void RedrawPanelPicture(gp::GpGraphics& graphics, const PanelLook& look, SIZE client,
                        const RECT& rect) {
  graphics.SetClipRectI(rect.left, rect.top, Width(rect), Height(rect));
  DrawPicture(graphics, look, AreaOf(look, client));
  graphics.ResetClip();
}

}  // namespace skin
