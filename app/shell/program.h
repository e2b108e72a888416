// The program's start and end, and the objects that live from one to the other.
#pragma once

#include "skin/windows/image_panel.h"

namespace app {

// Returns when no window is left.
int ProgramEntry();

void ConstructGlobals();
// Every form must have been unloaded, so that no window is left to use what is freed.
void DestroyGlobals();

skin::ImagePanel& FormatBarPanel();
skin::ImagePanel& BackgroundDropPanel();

}  // namespace app
