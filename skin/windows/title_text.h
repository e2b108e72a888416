// The program's icon and the window's text at the left end of a title bar.
#pragma once

#include <string_view>

#include "gdiplus/graphics.h"
#include "skin/core/record.h"

namespace skin {

// Into the back buffer alone, on which `graphics` draws.
void DrawTitleText(gp::GpGraphics& graphics, const SkinWindowRecord& record, std::string_view text);
// In place of the earlier text, and on the screen as well.
void RedrawTitleText(const SkinWindowRecord& record, std::string_view text);

}  // namespace skin
