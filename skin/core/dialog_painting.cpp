#include "skin/core/dialog_painting.h"

#include "platform/window.h"
#include "skin/core/background.h"
#include "skin/core/drawing.h"
#include "skin/core/geometry.h"
#include "skin/core/paint_permit.h"
#include "skin/core/text_drawing.h"

namespace skin {
namespace {

constexpr COLORREF kRed = 0x0000FF;
constexpr int kIconInset = 5;
constexpr int kTitleTextLeft = kTitleIconSize + 8;
// The frame shows the top of the title's gradient only; behind a button all of it is drawn.
constexpr int kTitleBandHeight = 26;
constexpr int kTitleGradientHeight = 30;
constexpr int kButtonPictureTop = 3;
constexpr Halo kTitleHalo{.color = kWhite, .blur = 4};

void DrawBackdrop(gp::GpGraphics& graphics, const RECT& whole, int bandHeight) {
  const COLORREF theme = SkinThemeColor;
  graphics.Clear(ColorRefToArgb(theme));
  SkinBackgroundPicture().Draw(graphics, 0, 0);
  Fill(graphics, MakeRectF(whole), ColorRefToArgb(theme, 220));
  Fill(graphics, MakeRectF(whole), White(100));
  graphics.FillRectangle(VerticalGradient(0, White(100), kTitleGradientHeight, Black(20)), 0, 0,
                         whole.right, bandHeight);
}

void DrawBorders(gp::GpGraphics& graphics, const RECT& whole) {
  Outline(graphics, RoundRectPath(0, 0, whole.right - 1, whole.bottom - 1, 5), Black(120));
  Outline(graphics, RoundRectPath(1, 1, whole.right - 3, whole.bottom - 3, 3), White(180));
}

void DrawTitle(gp::GpGraphics& graphics, HWND box, int width) {
  const TextStyle style{
      .font = {"黑体", 11}, .color = kBlack, .lineAlignment = gp::StringAlignmentCenter};
  DrawDialogTitleText(graphics, GetWindowTextStr(box),
                      MakeRectF(kTitleTextLeft, 0, width, kTitleGradientHeight), style, kTitleHalo);
}

void DrawHotGlow(gp::GpGraphics& graphics, const gp::RectF& button) {
  const auto [x, y, width, height] = button;
  const gp::GpPath body = RoundRectPath(x + 6, y + 2, width - 12, height - 4, 5);
  graphics.FillPath(VerticalGradient(y + 2, White(10), y + height - 2, ColorRefToArgb(kRed, 200)),
                    body);
  Outline(graphics, body, Black(100));
  Outline(graphics, RoundRectPath(x + 7, y + 3, width - 14, height - 6, 3), White(130));
}

void DrawButtonPicture(gp::GpGraphics& graphics, const TitleButtonEntry& button) {
  button.picture.Draw(graphics, button.drawRect.left, button.drawRect.top + kButtonPictureTop);
}

void Present(const SkinWindowRecord& box, gp::GpGraphics& graphics, const RECT& part) {
  graphics.Flush(gp::FlushIntentionSync);
  BitBlt(GetWindowDCExcludingChildren(box.window).Get(), part.left, part.top, platform::Width(part),
         platform::Height(part), box.backBufferDC.Get(), part.left, part.top, SRCCOPY);
}

}  // namespace

void PaintDialogFrame(SkinWindowRecord& box) {
  const PaintPermit permit;
  if (!permit) return;
  const RECT whole = WholeRectOf(box.window);
  const HDC dc = ReplaceBackBuffer(box, whole.right, whole.bottom);
  gp::GpGraphics graphics(dc);
  DrawBackdrop(graphics, whole, kTitleBandHeight);
  DrawBorders(graphics, whole);
  graphics.Flush(gp::FlushIntentionSync);
  DrawAppIcon(dc, kIconInset, kIconInset);
  DrawTitle(graphics, box.window, whole.right);
  for (const TitleButtonEntry& button : box.titleButtons) DrawButtonPicture(graphics, button);
  Present(box, graphics, whole);
}

void PaintDialogTitleButton(const SkinWindowRecord& box, const TitleButtonEntry& button, bool hot) {
  const PaintPermit permit;
  if (!permit || !box.backBufferDC) return;
  const gp::RectF place = MakeRectF(button.drawRect);
  gp::GpGraphics graphics(box.backBufferDC.Get());
  graphics.SetClipRect(place.x, place.y + 2, place.width - 2, place.height);  // spares the borders
  if (hot) {
    DrawHotGlow(graphics, place);
  } else {
    DrawBackdrop(graphics, WholeRectOf(box.window), kTitleGradientHeight);
  }
  DrawButtonPicture(graphics, button);
  Present(box, graphics, button.drawRect);
}

}  // namespace skin
