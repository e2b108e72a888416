/*
 * Lays out, draws and updates the items of the bottom bar, which live in the window's record.
 * SetBottomBar stores them and has ArrangeBottomBar derive their rectangles from the client area;
 * a full render then draws them all through DrawBottomBar. SetBottomBarItem redraws a single item
 * on its cached ground and shows it at once. SetBottomBarTextStyle draws nothing, so a new style
 * appears when items are next drawn.
 */
#include "skin/windows/bottom_bar.h"

#include <utility>

#include "platform/window.h"
#include "skin/core/drawing.h"
#include "skin/core/text_drawing.h"
#include "skin/windows/frame_buffer.h"
#include "skin/windows/frame_sizing.h"
#include "skin/windows/window_skin.h"

namespace skin {
namespace {

constexpr int kPictureInset = 2;
constexpr int kCaptionInset = 3;
constexpr int kCaptionHeight = 12;  // whatever the font's size
constexpr int kHaloBlur = 4;

void DrawCaption(gp::GpGraphics& graphics, const SkinWindowRecord& record,
                 const BottomBarItem& item, const gp::RectF& layout) {
  TextStyle style{.font = record.bottomBarFont};
  // The halo settings win over the other two colours: with a halo, neither the inverted theme
  // colour nor the item's own is used.
  if (record.bottomBarHalo) {
    style.color = record.bottomBarHaloTextColor;
    DrawHaloText(graphics, item.text, layout, style, {record.bottomBarHaloColor, kHaloBlur});
  } else {
    style.color = record.bottomBarInvertsTheme ? ~SkinThemeColor : item.textColor;
    DrawPlainText(graphics, item.text, layout, style);
  }
}

void DrawBottomBarItem(gp::GpGraphics& graphics, const SkinWindowRecord& record,
                       const BottomBarItem& item) {
  const auto [x, y, width, height] = MakeRectF(item.rect);
  const SIZE picture = item.picture.Size();
  const float indent = picture.cx + kCaptionInset;
  // What a redraw does not wipe away, such as the foot of a large caption, must not be drawn.
  const gp::GraphicsState before = graphics.Save();
  graphics.SetClipRect(x, y, width, height);
  graphics.FillRectangle(VerticalGradient(y, White(60), y + height, White(10)), x, y, width,
                         height);
  item.picture.Draw(graphics, x + kPictureInset, y + (height - picture.cy) / 2);
  // The caption is centred by a fixed 12 pixels but keeps the full height of the item: in a bar 24
  // high it starts 6 below the top and reaches 6 past the bottom, where the clip ends it.
  DrawCaption(graphics, record, item,
              {x + indent, y + (height - kCaptionHeight) / 2,
               item.picture.IsEmpty() ? width : width - indent, height});
  graphics.Restore(before);
}

}  // namespace

void SetBottomBar(SkinWindowRecord& record, int height, std::vector<BottomBarItem> items) {
  if (items.empty()) items.push_back({.width = kRestOfBar});
  record.bottomBarHeight = height;
  record.bottomBarItems = std::move(items);
  ArrangeBottomBar(record);
}

void ArrangeBottomBar(SkinWindowRecord& record) {
  const RECT client = platform::ClientRectOf(record.window);
  const LONG bottom = client.bottom - kBorderWidth - 1;
  const RECT bar{kBorderWidth, bottom - record.bottomBarHeight, client.right - kBorderWidth,
                 bottom};
  record.bottomBarRect = bar;
  LONG left = bar.left;
  for (BottomBarItem& item : record.bottomBarItems) {
    // Items follow each other without gaps. In a bar from 3 to 397, widths of 100 and kRestOfBar
    // give 3 to 103 and 103 to 397. Nothing is left for an item after kRestOfBar, so that one
    // belongs last.
    item.rect = {left, bar.top, item.width == kRestOfBar ? bar.right : left + item.width, bottom};
    left = item.rect.right;
  }
}

void DrawBottomBar(gp::GpGraphics& graphics, const SkinWindowRecord& record) {
  for (const auto& item : record.bottomBarItems) DrawBottomBarItem(graphics, record, item);
}

bool WindowSkin::SetBottomBarItem(HWND window, int index, const BottomBarItemChange& change) {
  const RecordPtr record = FrameRecordOf(window);
  // Callers count items from 1. ssize is signed, so the comparison with an int index stays a
  // signed one.
  if (!record || index < 1 || index > std::ssize(record->bottomBarItems)) return false;
  BottomBarItem& item = record->bottomBarItems[index - 1];
  // The text is replaced even by an empty one, while picture and colour keep their old values
  // unless the change carries new ones.
  item.text = change.text;
  if (change.picture) item.picture = Picture(*change.picture);
  item.textColor = change.textColor.value_or(item.textColor);
  RedrawFramePart(*record, item.rect, [&](gp::GpGraphics& graphics) {
    // The item's gradient is translucent: without the bare ground beneath it, each redraw would
    // brighten the strip further and leave the old caption showing.
    RestoreBottomBarRect(*record, item.rect);
    DrawBottomBarItem(graphics, *record, item);
  });
  return true;
}

bool WindowSkin::SetBottomBarTextStyle(HWND window, const BottomBarTextStyle& style) {
  const RecordPtr record = FrameRecordOf(window);
  if (!record) return false;
  record->bottomBarInvertsTheme = style.invertThemeColor;
  record->bottomBarHalo = style.halo;
  record->bottomBarHaloTextColor = style.haloTextColor;
  record->bottomBarHaloColor = style.haloColor;
  FontSpec& font = record->bottomBarFont;
  // An absent face or size keeps its present value. The spec is built anew from these two, so its
  // style goes back to the default.
  font = {style.face.value_or(font.face), style.size.value_or(font.size)};
  return true;
}

}  // namespace skin
