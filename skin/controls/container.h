// Group boxes and panels inside a skinned window. A container gets its own children skinned and
// answers their messages as the window does for its direct ones.
#pragma once

#include <windows.h>

namespace skin {

// Without `paint` the window goes on painting itself. A `fillColor` of 0 means no fill, and only
// the low byte of `fillAlpha` counts. Does nothing outside a skinned window or the second time.
void SkinContainer(HWND window, bool paint = true, COLORREF fillColor = 0, int fillAlpha = 255,
                   bool border = false);

// Changes the opacity of a container's fill. Does nothing for a container that has no fill.
void SetContainerAlpha(HWND window, int alpha);

// The nearest ancestor whose picture is the background of its children, or null.
HWND FindBackgroundPanelAncestor(HWND window);

// Fills `rect` of `dc` with what lies behind `window`. Both count from the window's own corner.
void PaintParentBackground(HWND window, HDC dc, const RECT& rect);

// Without erasing, for the direct children that have WS_EX_TRANSPARENT.
void InvalidateTransparentChildren(HWND window);

}  // namespace skin
