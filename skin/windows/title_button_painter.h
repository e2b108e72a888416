// The looks of a title button: plain, glowing under the mouse, and pressed. A position that no
// button has draws nothing.
#pragma once

#include "gdiplus/graphics.h"
#include "skin/core/record.h"

namespace skin {

// Into the back buffer alone, on which `graphics` draws. A glow of 0 is the plain look.
void DrawTitleButton(gp::GpGraphics& graphics, const SkinWindowRecord& record, int position,
                     int glowAlpha = 0);

// These two put the button on the screen as well.
void RedrawTitleButton(const SkinWindowRecord& record, int position, int glowAlpha = 0);
void DrawPressedTitleButton(const SkinWindowRecord& record, int position);

}  // namespace skin
