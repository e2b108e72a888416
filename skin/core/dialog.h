// Dresses a system dialog in the skin: rounded, layered, fading in, with a painted frame.
#pragma once

#include <windows.h>

namespace skin {

// Does nothing the second time. The dialog stays invisible until its first painting fades it in.
void SkinDialog(HWND dialog);

// HTCLOSE, HTCAPTION or HTCLIENT for a point of a box with this rectangle, both on the screen.
LRESULT DialogFrameHitTest(const RECT& box, POINT point);

}  // namespace skin
