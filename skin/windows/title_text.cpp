/*
 * Draws the icon and the outlined text into a rectangle that ends short of the title buttons.
 * RedrawTitleText restores that same rectangle before it calls DrawTitleText, so the old text is
 * gone when the new one lands. SetTitleTextStyle stores the new look in the record first, because
 * the redraw reads it from there.
 */
#include "skin/windows/title_text.h"

#include <algorithm>

#include "platform/window.h"
#include "skin/core/drawing.h"
#include "skin/core/text_drawing.h"
#include "skin/windows/frame_buffer.h"
#include "skin/windows/frame_sizing.h"
#include "skin/windows/window_skin.h"

namespace skin {
namespace {

constexpr POINT kIconCorner{kBorderWidth + 6, kBorderWidth + 2};
constexpr POINT kTextCorner{kIconCorner.x + 20, kIconCorner.y + 3};
constexpr int kTextHeight = 32;
constexpr int kGapBeforeButtons = kBorderWidth + 4;

// Nothing is drawn outside it, since the title cache could not wipe that away again.
RECT TitleAreaOf(const SkinWindowRecord& record) {
  const LONG width = platform::ClientRectOf(record.window).right;
  // stripWidth must be up to date here, since the right edge moves left with each button. A title
  // 25 high ends the area at 25, as the text box alone is 32 high.
  return {kIconCorner.x, kIconCorner.y, width - record.stripWidth - kGapBeforeButtons,
          std::min<LONG>(record.titleHeight, kTextCorner.y + kTextHeight)};
}

TextStyle TitleStyleOf(const SkinWindowRecord& record) {
  FontSpec font = record.titleFont;
  // Any style but 0 becomes bold, so a 2, which is italic in GDI+, is drawn bold as well.
  font.style = font.style != 0 ? gp::FontStyleBold : gp::FontStyleRegular;
  return {.font = font, .color = record.titleTextColor, .formatFlags = gp::StringFormatFlagsNoWrap};
}

}  // namespace

void DrawTitleText(gp::GpGraphics& graphics, const SkinWindowRecord& record,
                   std::string_view text) {
  const gp::RectF area = MakeRectF(TitleAreaOf(record));
  const float textWidth = area.x + area.width - kTextCorner.x;
  // GDI+ may hold its drawing back while the icon goes straight to the device context. Without the
  // flush, earlier output could land on top of the icon.
  graphics.Flush(gp::FlushIntentionSync);
  DrawAppIcon(record.backBufferDC.Get(), kIconCorner.x, kIconCorner.y);
  // In a narrow window the buttons leave no room for text, and the icon stands alone.
  if (textWidth <= 0) return;

  graphics.SetClipRect(area.x, area.y, area.width, area.height);
  DrawOutlinedText(graphics, text, MakeRectF(kTextCorner.x, kTextCorner.y, textWidth, kTextHeight),
                   TitleStyleOf(record), record.titleShadowColor);
  graphics.ResetClip();
}

void RedrawTitleText(const SkinWindowRecord& record, std::string_view text) {
  const RECT area = TitleAreaOf(record);
  RedrawFramePart(record, area, [&](gp::GpGraphics& graphics) {
    RestoreTitleRect(record, area);
    DrawTitleText(graphics, record, text);
  });
}

bool WindowSkin::SetTitleTextStyle(HWND window, const TitleTextStyle& style) {
  const RecordPtr record = FrameRecordOf(window);
  if (!record) return false;
  FontSpec& font = record->titleFont;
  font = {style.face.value_or(font.face), style.size.value_or(font.size),
          style.style.value_or(font.style)};
  record->titleTextColor = style.textColor.value_or(record->titleTextColor);
  record->titleShadowColor = style.shadowColor.value_or(record->titleShadowColor);
  RedrawTitleText(*record, platform::TextOf(window));
  return true;
}

}  // namespace skin
