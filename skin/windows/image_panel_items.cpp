#include "skin/windows/image_panel_items.h"

#include <utility>

#include "platform/window.h"
#include "skin/core/drawing.h"
#include "skin/windows/image_panel.h"

namespace skin {
namespace {

constexpr int kLineSpacing = 5;  // a text's height beyond its font size
constexpr int kHaloBlur = 4;

// Null for an index out of range.
template <typename Items>
auto* ItemAt(Items& items, int index) {
  return index >= 1 && index <= std::ssize(items) ? &items[index - 1] : nullptr;
}

template <typename Value>
void SetIfGiven(Value& value, std::optional<Value> given) {
  if (given) value = std::move(*given);
}

}  // namespace

RECT Place::CompletedBy(const RECT& rest) const {
  const int left = x.value_or(rest.left);
  const int top = y.value_or(rest.top);
  return {left, top, left + width.value_or(platform::Width(rest)),
          top + height.value_or(platform::Height(rest))};
}

RECT Place::CompletedBy(const Picture& picture) const {
  const SIZE size = picture.Size();
  return CompletedBy(RECT{0, 0, size.cx, size.cy});
}

void ImagePanelImageItem::Draw(gp::GpGraphics& graphics) const {
  picture.Draw(graphics, rect.left, rect.top, platform::Width(rect), platform::Height(rect));
}

void ImagePanelTextItem::Apply(const PanelTextOptions& options) {
  SetIfGiven(style.font.face, options.face);
  SetIfGiven(style.font.size, options.size);
  SetIfGiven(style.font.style, options.style);
  SetIfGiven(style.color, options.color);
  SetIfGiven(style.alignment, options.alignment);
  SetIfGiven(style.lineAlignment, options.lineAlignment);
  SetIfGiven(halo, options.halo);
  SetIfGiven(effectColor, options.effectColor);
  SetIfGiven(outlined, options.outlined);

  const int width = options.width ? *options.width : MeasureTextWidth(text, style.font);
  const int height = options.height.value_or(style.font.size + kLineSpacing);
  rect = Place{options.x, options.y, width, height}.CompletedBy(rect);
}

void ImagePanelTextItem::Draw(gp::GpGraphics& graphics) const {
  const gp::RectF layout = MakeRectF(rect);
  if (outlined) {
    DrawOutlinedText(graphics, text, layout, style, effectColor);
  } else if (halo) {
    DrawHaloText(graphics, text, layout, style, {effectColor, kHaloBlur});
  } else {
    DrawPlainText(graphics, text, layout, style);
  }
}

template <typename Item>
bool ImagePanel::DrawItem(const Item* item, gp::GpGraphics* graphics) {
  if (!item) return false;
  if (graphics) {
    item->Draw(*graphics);
    return true;
  }
  DrawOnCache([&](gp::GpGraphics& onCache) {
    RestoreGround(onCache, item->rect);
    item->Draw(onCache);
  });
  ShowRect(item->rect);
  return true;
}

int ImagePanel::AddImage(platform::ByteView picture, const Place& place, bool drawNow) {
  if (picture.empty()) return 0;
  const Picture added(picture);
  images_.push_back({added, place.CompletedBy(added)});
  if (drawNow) RedrawImage(ImageCount());
  return ImageCount();
}

void ImagePanel::ModifyImage(int index, std::optional<platform::ByteView> picture,
                             const Place& place) {
  ImagePanelImageItem* item = ItemAt(images_, index);
  if (!item) return;
  RepaintBackgroundRect(item->rect, nullptr, /*copyToWindow=*/true);
  if (picture) item->picture = Picture(*picture);
  item->rect = place.CompletedBy(item->rect);
  RedrawImage(index);
}

bool ImagePanel::RedrawImage(int index) { return DrawItem(ItemAt(images_, index), nullptr); }

void ImagePanel::DrawImageItem(int index, gp::GpGraphics* graphics) {
  DrawItem(ItemAt(images_, index), graphics);
}

int ImagePanel::AddText(std::string text, const PanelTextOptions& options) {
  texts_.push_back({.text = std::move(text)});
  texts_.back().Apply(options);
  return TextCount();
}

bool ImagePanel::ModifyText(int index, std::optional<std::string> text,
                            const PanelTextOptions& options) {
  ImagePanelTextItem* item = ItemAt(texts_, index);
  if (!item) return false;
  RepaintBackgroundRect(item->rect, nullptr, /*copyToWindow=*/true);
  SetIfGiven(item->text, std::move(text));
  item->Apply(options);
  return RedrawText(index);
}

bool ImagePanel::RedrawText(int index) { return DrawItem(ItemAt(texts_, index), nullptr); }

void ImagePanel::DrawTextItem(int index, gp::GpGraphics* graphics) {
  DrawItem(ItemAt(texts_, index), graphics);
}

std::string ImagePanel::GetText(int index) const {
  const ImagePanelTextItem* item = ItemAt(texts_, index);
  return item ? item->text : std::string();
}

}  // namespace skin
