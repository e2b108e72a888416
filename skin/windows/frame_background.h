// The bare frame of a skinned window: its colour or picture, and the rim around it.
#pragma once

#include "gdiplus/graphics.h"
#include "skin/core/record.h"

namespace skin {

// Both cover the record's back buffer, on which `graphics` draws.
void DrawBackground(gp::GpGraphics& graphics, SkinWindowRecord& record);
void DrawBorder(gp::GpGraphics& graphics, const SkinWindowRecord& record);

}  // namespace skin
