// Lifts a control's painting off its own background. Replacing one key colour would leave a fringe
// of that colour around smoothed text; comparing two paintings on opposite colours leaves none.
#pragma once

#include <windows.h>

#include <functional>

namespace skin {

// Lays a painting over `background`, a DC from MakeMemoryDC. `paint` is called twice, with a DC
// that is filled with the given colour and has it as its background colour; the last is kKeyColor.
void PaintSeeThrough(HDC background, const std::function<void(HDC, COLORREF)>& paint);

}  // namespace skin
