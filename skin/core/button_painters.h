// The looks of the five kinds of button. Each paints the whole button over its background and
// copies it to the DC in one go. `state` is a set of ODS_ bits.
#pragma once

#include <windows.h>

#include "skin/core/button_entry.h"

namespace skin {

void PaintPushButton(const SkinButtonEntry& button, HDC dc, UINT state, const RECT& rect);
void PaintIconButton(const SkinButtonEntry& button, HDC dc, UINT state, const RECT& rect);
void PaintPictureButton(const SkinButtonEntry& button, HDC dc, UINT state, const RECT& rect);

// These two know only ODS_HOTLIGHT, and ask the control whether it is checked.
void PaintRadioButton(const SkinButtonEntry& button, HDC dc, UINT state, const RECT& rect);
void PaintCheckBox(const SkinButtonEntry& button, HDC dc, UINT state, const RECT& rect);

}  // namespace skin
