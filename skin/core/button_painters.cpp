#include "skin/core/button_painters.h"

#include "skin/core/drawing.h"
#include "skin/core/properties.h"
#include "skin/core/surface.h"
#include "skin/core/text_drawing.h"

namespace skin {
namespace {

constexpr COLORREF kSilver = 0xC0C0C0;
constexpr COLORREF kTeal = 0x808000;
constexpr int kCorner = 5;
// How much of the room for it an icon takes up.
constexpr double kIconShare = 0.8;
constexpr int kPictureInset = 2;
constexpr int kCheckBoxSize = 13;
constexpr float kRadioRingSize = 12;

// One painting of one button.
struct Canvas {
  const SkinButtonEntry& button;
  UINT state;
  gp::GpGraphics& graphics;
  int width;
  int height;

  bool Is(UINT bits) const { return (state & bits) != 0; }
  bool IsChecked() const { return SendMessageW(button.window, BM_GETCHECK, 0, 0) == BST_CHECKED; }

  void Shade(const gp::GpPath& path, float top, gp::Argb from, float bottom, gp::Argb to) const {
    graphics.FillPath(VerticalGradient(top, from, bottom, to), path);
  }

  void DrawCaption(const gp::RectF& layout, TextStyle style) const {
    style.font = button.font;
    style.color = kTextColorProperty.Of(button.window);
    DrawPlainText(graphics, button.caption, layout, style);
  }

  void DrawCentredCaption(const gp::RectF& layout) const {
    DrawCaption(layout, {.alignment = gp::StringAlignmentCenter,
                         .lineAlignment = gp::StringAlignmentCenter});
  }

  void DrawLeftCaption(const gp::RectF& layout) const {
    DrawCaption(layout, {.lineAlignment = gp::StringAlignmentCenter});
  }
};

void Paint(const SkinButtonEntry& button, HDC dc, UINT state, const RECT& rect,
           void (*draw)(const Canvas&)) {
  Surface surface(button.window, rect);
  if (!surface) return;
  draw({button, state, surface.Graphics(), surface.Width(), surface.Height()});
  surface.CopyTo(dc);
}

// Push buttons.

void DrawDisabledBody(const Canvas& canvas, const gp::GpPath& body) {
  constexpr gp::Argb kSheen[] = {White(50), Black(10), White(50)};
  constexpr float kSheenStops[] = {0, 0.6F, 1};
  Fill(canvas.graphics, MakeRectF(0, 0, canvas.width, canvas.height), ColorRefToArgb(kSilver));
  gp::GpLineGradient sheen = VerticalGradient(0, kSheen[0], canvas.height, kSheen[2]);
  sheen.SetPresetBlend(kSheen, kSheenStops);
  canvas.graphics.FillPath(sheen, body);
  Outline(canvas.graphics, body, Black(80));
}

void DrawStateOutline(const Canvas& canvas, const gp::GpPath& body) {
  if (canvas.Is(ODS_HOTLIGHT)) {
    canvas.Shade(body, 0, Accent(60), canvas.height - 1, Accent(10));
    Outline(canvas.graphics, body, Accent());
  } else if (canvas.Is(ODS_FOCUS)) {
    DrawGlow(canvas.graphics, body, 3, kGlowColor, 120);
    Outline(canvas.graphics, body, Black(70));
  } else {
    Outline(canvas.graphics, body, Black(120));
  }
}

void DrawEnabledBody(const Canvas& canvas, const gp::GpPath& body) {
  const int half = canvas.height / 2;
  Fill(canvas.graphics, body, White(120));
  canvas.Shade(body, 0, White(0), canvas.height - 1, ColorRefToArgb(kGrey, 60));
  canvas.Shade(TopRoundedPath(0, 0, canvas.width - 1, half, kCorner), 0, White(50), half,
               White(10));
  DrawStateOutline(canvas, body);
  if (canvas.Is(ODS_SELECTED)) {
    canvas.Shade(RoundRectPath(2, 2, canvas.width - 3, canvas.height - 3, kCorner), 2, Accent(60),
                 canvas.height - 2, White(100));
  }
}

void DrawPushButton(const Canvas& canvas) {
  const gp::GpPath body = RoundRectPath(0, 0, canvas.width - 1, canvas.height - 1, kCorner);
  if (canvas.Is(ODS_DISABLED)) {
    DrawDisabledBody(canvas, body);
  } else {
    DrawEnabledBody(canvas, body);
  }
  canvas.DrawCentredCaption(MakeRectF(0, 2, canvas.width, canvas.height));
}

// Icon buttons.

void DrawHotShine(const Canvas& canvas) {
  const int right = canvas.width - 1;
  const int bottom = canvas.height - 4;
  canvas.Shade(RoundRectPath(2, 1, canvas.width - 5, bottom, 2), 1, White(50), bottom, White(40));
  gp::GpLineGradient shine({1, 1}, MakePointF(right, 1), White(10), White());
  shine.SetLinearBlend(0.5F, 0.8F);
  canvas.graphics.DrawLine(gp::GpPen(shine, 2), 1, bottom, right, bottom);
}

void DrawIconButtonBody(const Canvas& canvas) {
  const int width = canvas.width;
  const int height = canvas.height;
  if (canvas.Is(ODS_DISABLED)) {
    canvas.Shade(RoundRectPath(2, 2, width - 6, height - 6, kCorner), 1, ColorRefToArgb(kGrey, 50),
                 height, White(0));
    return;
  }
  if (canvas.Is(ODS_HOTLIGHT)) DrawHotShine(canvas);
  if (canvas.Is(ODS_HOTLIGHT | ODS_FOCUS)) {
    canvas.Shade(RoundRectPath(2, 2, width - 5, height - 5, 2), 3, White(60), height, White(50));
    Outline(canvas.graphics, RoundRectPath(0, 0, width - 2, height - 2, kCorner), Black(60));
    Outline(canvas.graphics, RoundRectPath(1, 1, width - 4, height - 4, kCorner), White(120));
  }
}

void DrawIconAboveCaption(const Canvas& canvas) {
  const int side = static_cast<int>((canvas.height - canvas.button.font.size - 2) * kIconShare);
  const float top = canvas.height * 0.05F;
  canvas.button.normalPicture.Draw(canvas.graphics, (canvas.width - side) / 2.0F, top, side, side);
  // Kept to one line: a wrapped caption would lose its second line to the edge without an ellipsis.
  canvas.DrawCaption(MakeRectF(0, top + side + 2, canvas.width, canvas.height - side),
                     {.alignment = gp::StringAlignmentCenter,
                      .trimming = gp::StringTrimmingEllipsisCharacter,
                      .formatFlags = gp::StringFormatFlagsNoWrap});
}

void DrawIconBesideCaption(const Canvas& canvas) {
  const int side = static_cast<int>(canvas.height * kIconShare);
  const float left = canvas.button.caption.empty() ? (canvas.width - side) / 2.0F : 3;
  canvas.button.normalPicture.Draw(canvas.graphics, left, (canvas.height - side) / 2.0F, side,
                                   side);
  canvas.DrawLeftCaption(MakeRectF(side + 5, 2, canvas.width - side - 7, canvas.height));
}

void DrawIconButton(const Canvas& canvas) {
  DrawIconButtonBody(canvas);
  if (canvas.button.iconLayout == 0) {
    DrawIconAboveCaption(canvas);
  } else if (canvas.button.normalPicture.IsEmpty()) {
    canvas.DrawCentredCaption(MakeRectF(0, 0, canvas.width, canvas.height));
  } else {
    DrawIconBesideCaption(canvas);
  }
}

// Picture buttons.

// What goes around the normal picture in a state that has no picture of its own.
struct StandInFrame {
  int corner;
  int margin;
  gp::Argb outline;
  gp::Argb top;
  gp::Argb bottom;
};

void DrawStatePicture(const Canvas& canvas, const Picture& picture, const StandInFrame& frame) {
  const Picture& normal = canvas.button.normalPicture;
  if (picture.IsEmpty()) {
    const SIZE size = normal.Size();
    const int height = size.cy + frame.margin;
    const gp::GpPath path = RoundRectPath(0, 0, size.cx + frame.margin, height, frame.corner);
    Outline(canvas.graphics, path, frame.outline);
    canvas.Shade(path, 0, frame.top, height, frame.bottom);
  }
  (picture.IsEmpty() ? normal : picture).Draw(canvas.graphics, kPictureInset, kPictureInset);
}

void DrawPictureButton(const Canvas& canvas) {
  const SkinButtonEntry& button = canvas.button;
  if (canvas.Is(ODS_DISABLED)) {
    DrawStatePicture(canvas, button.disabledPicture, {5, 2, Black(80), White(60), Black(100)});
  } else if (canvas.Is(ODS_HOTLIGHT)) {
    DrawStatePicture(canvas, button.hoverPicture, {3, 3, Accent(250), White(120), Accent(100)});
  } else if (canvas.Is(ODS_SELECTED)) {
    DrawStatePicture(canvas, button.pressedPicture, {3, 3, Accent(250), Black(60), White(100)});
  } else {
    button.normalPicture.Draw(canvas.graphics, kPictureInset, kPictureInset);
  }
}

// Radio buttons and check boxes.

// Darkens a mark from its top left, fading out over the given distances.
void DrawInnerShadow(const Canvas& canvas, const gp::GpPath& face, float across, float down) {
  const float top = (canvas.height - kRadioRingSize) / 2 + 1;
  canvas.graphics.FillPath(
      gp::GpLineGradient({3, top}, {3 + across, top + down}, Black(100), Black(0)), face);
}

void DrawHotMark(const Canvas& canvas, const gp::GpPath& face, float across) {
  DrawInnerShadow(canvas, face, across, 11);
  DrawGlow(canvas.graphics, face, 2, kGlowColor, 30);
}

void DrawRadioDot(gp::GpGraphics& graphics, const gp::GpPath& dot) {
  constexpr gp::Argb kRim[] = {ColorRefToArgb(kTeal)};
  Outline(graphics, dot, Black(200));
  gp::GpPathGradient gloss(dot);
  gloss.SetCenterColor(White(100));
  gloss.SetSurroundColors(kRim);
  graphics.FillPath(gloss, dot);
}

void DrawRadioButton(const Canvas& canvas) {
  const float top = (canvas.height - kRadioRingSize) / 2;
  const gp::GpPath face = EllipsePath(3, top + 1.5F, 9, 9);
  canvas.graphics.SetSmoothingMode(gp::SmoothingModeAntiAlias);
  Outline(canvas.graphics, EllipsePath(2, top, kRadioRingSize, kRadioRingSize), Black(200));
  Outline(canvas.graphics, face, White());
  Fill(canvas.graphics, face, White());
  DrawInnerShadow(canvas, face, 7, 10);
  if (canvas.Is(ODS_HOTLIGHT)) DrawHotMark(canvas, face, 8);
  if (canvas.IsChecked()) DrawRadioDot(canvas.graphics, EllipsePath(5, top + 3, 6, 6));
  canvas.DrawLeftCaption(MakeRectF(18, 2, canvas.width, canvas.height));
}

void DrawCheckBox(const Canvas& canvas) {
  const int top = (canvas.height - kCheckBoxSize) / 2;  // a whole pixel keeps the picture sharp
  Picture::BuiltIn("check_box").Draw(canvas.graphics, 0, top);
  if (canvas.IsChecked()) Picture::BuiltIn("check_box_checked").Draw(canvas.graphics, 0, top);
  if (canvas.Is(ODS_HOTLIGHT)) {
    DrawHotMark(canvas, RectanglePath(0, top, kCheckBoxSize, kCheckBoxSize), 11);
  }
  canvas.DrawLeftCaption(MakeRectF(17, 2, canvas.width - 19, canvas.height));
}

}  // namespace

void PaintPushButton(const SkinButtonEntry& button, HDC dc, UINT state, const RECT& rect) {
  Paint(button, dc, state, rect, DrawPushButton);
}

void PaintIconButton(const SkinButtonEntry& button, HDC dc, UINT state, const RECT& rect) {
  Paint(button, dc, state, rect, DrawIconButton);
}

void PaintPictureButton(const SkinButtonEntry& button, HDC dc, UINT state, const RECT& rect) {
  Paint(button, dc, state, rect, DrawPictureButton);
}

void PaintRadioButton(const SkinButtonEntry& button, HDC dc, UINT state, const RECT& rect) {
  Paint(button, dc, state, rect, DrawRadioButton);
}

void PaintCheckBox(const SkinButtonEntry& button, HDC dc, UINT state, const RECT& rect) {
  Paint(button, dc, state, rect, DrawCheckBox);
}

}  // namespace skin
