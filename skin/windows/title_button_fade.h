// The glow that fades in on the title button under the mouse, and out again when the mouse leaves.
#pragma once

#include <windows.h>

#include "skin/core/record.h"

namespace skin {

// The id of the timer that drives a window's fades. No control of the window can have chosen it.
inline UINT_PTR FadeTimerOf(HWND window) { return reinterpret_cast<UINT_PTR>(window); }

// For a mouse move. Gives the position of the button under the point, or 0.
int HoverTitleButtons(SkinWindowRecord& record, POINT point);
// For when the mouse has left the window.
void LeaveTitleButtons(SkinWindowRecord& record);
// For a tick of the timer, which it stops when there is nothing more to fade.
void StepTitleButtonFades(SkinWindowRecord& record);

}  // namespace skin
