// The look of a container that the skin paints: its fill, and a group box's frame or a border.
#pragma once

#include <windows.h>

#include "skin/controls/records.h"

namespace skin {

// Paints all of the client area into a DC of the container.
void PaintContainer(const ContainerSkinRecord& container, HDC target);

}  // namespace skin
