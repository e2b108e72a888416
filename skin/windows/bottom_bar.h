// The strip of items, each a picture and a text, that a window may have along its bottom edge.
#pragma once

#include <vector>

#include "gdiplus/graphics.h"
#include "skin/core/record.h"

namespace skin {

// Replaces the whole bar; without items it gets one blank one. Neither of these draws.
void SetBottomBar(SkinWindowRecord& record, int height, std::vector<BottomBarItem> items = {});
void ArrangeBottomBar(SkinWindowRecord& record);

// Into the back buffer alone, on which `graphics` draws.
void DrawBottomBar(gp::GpGraphics& graphics, const SkinWindowRecord& record);

}  // namespace skin
