// The frame of a skinned message box, drawn in window coordinates into its back buffer.
#pragma once

#include "skin/core/record.h"

namespace skin {

// Renders a new back buffer and copies it to the screen around the box's controls.
void PaintDialogFrame(SkinWindowRecord& box);

// Redraws one title button, in the back buffer and on the screen.
void PaintDialogTitleButton(const SkinWindowRecord& box, const TitleButtonEntry& button, bool hot);

}  // namespace skin
