// Redrawing one part of a rendered frame: first its bare ground from a cache, then the part, then
// that rectangle to the screen. Rectangles are in client coordinates.
#pragma once

#include <windows.h>

#include <functional>

#include "gdiplus/graphics.h"
#include "skin/core/record.h"

namespace skin {

// Copies the title band and the bottom bar, which must still be bare, out of the back buffer.
void CacheBareBars(SkinWindowRecord& record);
// Both copy no more than their cache holds.
void RestoreTitleRect(const SkinWindowRecord& record, const RECT& rect);
void RestoreBottomBarRect(const SkinWindowRecord& record, const RECT& rect);

// Lets `draw` work on the back buffer and shows `part` of it. Does nothing before the first render.
void RedrawFramePart(const SkinWindowRecord& record, const RECT& part,
                     const std::function<void(gp::GpGraphics&)>& draw);

}  // namespace skin
