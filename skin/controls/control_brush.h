// The veiled background of a control's client area, and the brushes that a control-colour message
// is answered with. The owning record keeps them until the control's place or what lies behind it
// changes, so that a key press builds nothing.
#pragma once

#include <windows.h>

#include "skin/core/record.h"

namespace skin {

// Copies the veiled background to the corner of `dc`.
void PaintVeiledClientArea(SkinWindowRecord& record, HWND control, HDC dc);

// Both set the control's text colour in `dc`, and make text leave its background alone.
HBRUSH HandOutVeiledBrush(SkinWindowRecord& record, HWND control, HDC dc);
HBRUSH HandOutHollowBrush(HWND control, HDC dc);
// The same for a control that paints over its veiled background once that is in place: nothing
// more is filled in, and the brush last handed out keeps its name.
HBRUSH HandOutNoFill(HWND control, HDC dc);

// For a control's WM_DESTROY. What is not released this way goes with the record.
void ReleaseControlBrush(SkinWindowRecord& record, HWND control);

}  // namespace skin
