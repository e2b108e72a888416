/*
 * Pure arithmetic on sizes, ranges and style flags, which keeps no state; results are in the
 * coordinates of the control or item measured.
 */
#include "skin/controls/layout.h"

#include <commctrl.h>

#include <algorithm>

namespace skin {
namespace {

constexpr int kDividerGrip = 5;
constexpr int kCaptionIndent = 10;

}  // namespace

std::optional<RECT> ProgressBarRect(SIZE size, bool vertical, int low, int high, int position) {
  if (high == low) return std::nullopt;
  // In doubles, since a range may span all 32 bits.
  const double extent = vertical ? size.cy : size.cx;
  // At 25 in a range of 0 to 100, a vertical bar 200 high fills 50 and spans 150 to 200. Equal
  // limits, which would divide by zero, have already returned.
  const double filled =
      extent * (static_cast<double>(position) - low) / (static_cast<double>(high) - low);
  const auto length = static_cast<LONG>(std::clamp(filled, 0.0, extent));
  if (length == 0) return std::nullopt;
  if (!vertical) return RECT{0, 0, length, size.cy};
  const auto top = static_cast<LONG>(std::max(extent - filled, 0.0));
  return RECT{0, top, size.cx, top + length};
}

UpDownHalf UpDownHitHalf(SIZE size, bool horizontal, POINT point) {
  const bool second = horizontal ? point.x > size.cx / 2 : point.y > size.cy / 2;
  return second ? UpDownHalf::Second : UpDownHalf::First;
}

bool HitsHeaderItem(const RECT& item, int x) {
  return x >= item.left + kDividerGrip && x <= item.right - kDividerGrip;
}

int HeaderContentLeft(int format, int itemWidth, int margin, int contentWidth) {
  // Content of 50 in an item of 100 with a margin of 6 starts at 50, 22 or 6 when aligned right,
  // centred or left.
  if (contentWidth + margin >= itemWidth) return margin;
  if (format & HDF_RIGHT) return itemWidth - contentWidth;
  if (format & HDF_CENTER) return (itemWidth - contentWidth - margin) / 2;
  return margin;
}

float GroupBoxCaptionLeft(DWORD style, int boxWidth, int captionWidth) {
  // BS_CENTER is BS_LEFT and BS_RIGHT together, so it serves as the mask as well as a case.
  switch (style & BS_CENTER) {
    case BS_CENTER: return (boxWidth - captionWidth) / 2.0F;
    case BS_LEFT: return kCaptionIndent;
    default: return boxWidth - captionWidth - kCaptionIndent;
  }
}

}  // namespace skin
