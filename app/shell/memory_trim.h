// Keeps the program small while it idles.
#pragma once

#include <windows.h>

namespace app {

// Trims at every interval from now on; starting again puts the next trim off. An interval under a
// second counts as none given, which is three seconds.
void StartMemoryTrimTimer(HWND window, int intervalMs = 0);

}  // namespace app
