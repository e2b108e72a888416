// Where the parts of skinned controls go: the arithmetic that needs no window.
#pragma once

#include <windows.h>

#include <optional>

namespace skin {

// The filled part of a progress bar of the given size. A vertical one fills from the bottom.
std::optional<RECT> ProgressBarRect(SIZE size, bool vertical, int low, int high, int position);

enum class UpDownHalf { First, Second };  // upper or left, lower or right

// The middle itself belongs to the first half.
UpDownHalf UpDownHitHalf(SIZE size, bool horizontal, POINT point);

// False at either end of the item, where its dividers are grabbed.
bool HitsHeaderItem(const RECT& item, int x);

// Where the icon and caption of a header item begin. `format` holds the item's HDF_ flags.
int HeaderContentLeft(int format, int itemWidth, int margin, int contentWidth);

// A caption with no alignment in the button `style` sits at the right end.
float GroupBoxCaptionLeft(DWORD style, int boxWidth, int captionWidth);

}  // namespace skin
