// The frame that edits and lists get in place of the system's: the veiled background and a border
// line, in the ring around the client area and its scroll bars.
#pragma once

#include <windows.h>

#include "skin/controls/records.h"

namespace skin {

struct BorderAlphas {
  int accent;  // while the control is hot or has the focus
  int rest;
};

void PaintControlFrame(HWND control, ControlFrame& frame, BorderAlphas alphas);

// The system's non-client painting, held to the scroll bars so that it leaves the frame alone.
LRESULT PaintScrollBars(HWND control);

bool HasScrollBars(HWND control);

}  // namespace skin
