// Waiting, from outside, until a window's thread has nothing left to do.
#pragma once

#include <windows.h>

namespace bench {

// Paints at once whatever `window` and its children have left invalid, as the thread would when
// its queue ran dry, and returns when it is done.
void PaintNow(HWND window);

// Returns once several answers in a row from the window's thread came at once, each after a paint.
void Settle(HWND window);

}  // namespace bench
