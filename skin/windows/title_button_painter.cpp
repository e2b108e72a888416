#include "skin/windows/title_button_painter.h"

#include "skin/core/drawing.h"
#include "skin/windows/frame_buffer.h"
#include "skin/windows/title_buttons.h"

namespace skin {
namespace {

constexpr gp::Argb CloseRed(int alpha = 255) { return ColorRefToArgb(RGB(255, 0, 0), alpha); }
constexpr int kCloseCorner = 5;
constexpr int kSheenAlpha = 50;
constexpr int kSeparatorAlpha = 60;
constexpr int kFirstSeparatorAlpha = 100;

// The pixels that a button is painted on. They begin one left of where the mouse finds it.
struct Face {
  explicit Face(const TitleButtonEntry& button)
      : x(button.drawRect.left - 1),
        y(button.drawRect.top),
        width(button.width),
        height(button.height),
        closes(button.kind == TitleButtonKind::Close) {}

  RECT Rect() const { return {x, y, x + width, y + height}; }
  gp::GpLineGradient Gradient(gp::Argb top, gp::Argb bottom) const {
    return VerticalGradient(y, top, y + height, bottom);
  }

  int x;
  int y;
  int width;
  int height;
  bool closes;
};

// Open at the bottom, and rounded only where it meets the window's corner.
void AddTopRightRoundedPath(gp::GpPath& path, int x, int y, int width, int height, int corner) {
  const int right = x + width;
  path.AddLine(x, y + height, x, y);
  path.AddLine(x, y, right - corner, y);
  path.AddArc(right - corner, y, corner, corner, 270, 90);
  path.AddLine(right, y + corner, right, y + height);
}

gp::GpPath ShapeOf(const Face& face, int width, int height) {
  if (!face.closes) return TopRoundedPath(face.x, face.y, width, height, 1);
  gp::GpPath path(gp::FillModeAlternate);
  AddTopRightRoundedPath(path, face.x, face.y, width, height, kCloseCorner);
  return path;
}

const Picture& GlyphOf(const SkinWindowRecord& record, const TitleButtonEntry& button) {
  const bool restores = button.kind == TitleButtonKind::Maximize && record.isMaximized;
  return restores ? button.restorePicture : button.picture;
}

// A faint shadow, the colour falling off downwards, and a light rim round the upper four fifths.
void DrawTitleButtonGlow(gp::GpGraphics& graphics, const Face& face, int alpha) {
  if (alpha == 0) return;
  graphics.FillPath(face.Gradient(Black(alpha / 5), White(0)),
                    TopRoundedPath(face.x, face.y, face.width, face.height, 1));
  graphics.FillPath(face.Gradient(face.closes ? CloseRed(alpha) : Accent(alpha), White(0)),
                    ShapeOf(face, face.width, face.height));
  graphics.DrawPath(gp::GpPen(face.Gradient(White(alpha * 4 / 5), White(0)), 1),
                    ShapeOf(face, face.width - 1, face.height * 4 / 5));
}

// The line in the gap left of a button.
void DrawSeparator(gp::GpGraphics& graphics, const SkinWindowRecord& record, int position) {
  const TitleButtonEntry* button = TitleButtonAt(record, position);
  if (!button) return;
  const int x = Face(*button).x - 1;
  const int top = record.stripY;
  const int bottom = top + record.stripHeight - 3;
  const gp::Argb color = Black(position == 1 ? kFirstSeparatorAlpha : kSeparatorAlpha);
  graphics.DrawLine(gp::GpPen(VerticalGradient(top, color, bottom, Black(0)), 1), x, top + 1, x,
                    bottom - 1);
}

void DrawTitleButtonSeparators(gp::GpGraphics& graphics, const SkinWindowRecord& record,
                               int position) {
  DrawSeparator(graphics, record, position);
  DrawSeparator(graphics, record, position + 1);
}

void DrawPressedFace(gp::GpGraphics& graphics, const Face& face) {
  if (face.closes) {
    graphics.FillPath(face.Gradient(CloseRed(), White(30)), ShapeOf(face, face.width, face.height));
  } else {
    graphics.FillRectangleRect(face.Gradient(Black(80), White(5)), MakeRectF(face.Rect()));
  }
}

}  // namespace

void DrawTitleButton(gp::GpGraphics& graphics, const SkinWindowRecord& record, int position,
                     int glowAlpha) {
  const TitleButtonEntry* button = TitleButtonAt(record, position);
  if (!button) return;
  const Face face(*button);
  const auto [x, y, right, bottom] = face.Rect();
  graphics.Flush(gp::FlushIntentionSync);
  RestoreTitleRect(record, {x - 1, y, right + 1, bottom + 1});  // with both separators

  DrawTitleButtonGlow(graphics, face, glowAlpha);
  graphics.FillRectangle(face.Gradient(White(kSheenAlpha), Black(0)), x - 1, y, face.width + 1,
                         face.height - 1);
  GlyphOf(record, *button).Draw(graphics, x, y, face.width, face.height);
  DrawTitleButtonSeparators(graphics, record, position);
}

void RedrawTitleButton(const SkinWindowRecord& record, int position, int glowAlpha) {
  const TitleButtonEntry* button = TitleButtonAt(record, position);
  if (!button || !record.hasTitleBar) return;
  RedrawFramePart(record, Face(*button).Rect(), [&](gp::GpGraphics& graphics) {
    graphics.SetSmoothingMode(gp::SmoothingModeAntiAlias);
    DrawTitleButton(graphics, record, position, glowAlpha);
  });
}

void DrawPressedTitleButton(const SkinWindowRecord& record, int position) {
  const TitleButtonEntry* button = TitleButtonAt(record, position);
  if (!button) return;
  const Face face(*button);
  RedrawFramePart(record, face.Rect(), [&](gp::GpGraphics& graphics) {
    RestoreTitleRect(record, face.Rect());
    DrawPressedFace(graphics, face);
    GlyphOf(record, *button).Draw(graphics, face.x, face.y, face.width - 1, face.height);
  });
}

}  // namespace skin
