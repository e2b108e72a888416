// A frame is rendered into the window's back buffer only when something has changed. Every other
// paint is a copy of that buffer.
#pragma once

#include <windows.h>

#include "skin/core/record.h"

namespace skin {

enum class Present { Now, Later };

bool NeedsRendering(const SkinWindowRecord& record);
// A minimised window has nothing to show, and stays dirty until it is back.
void RenderFrame(SkinWindowRecord& record, Present present);
// Copies the back buffer to a DC of the client area, around the children.
void PresentFrame(const SkinWindowRecord& record, HDC dc);

// Has the window and everything in it, at any depth, painted again. Any thread may call it.
void InvalidateFrame(HWND window);

}  // namespace skin
