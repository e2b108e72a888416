// List boxes, list views, tree views, IP address controls and date pickers: a painted frame and,
// when controls are see-through, their own painting over the background.
#pragma once

#include <windows.h>

namespace skin {

struct SkinWindowRecord;

void SkinListControls(SkinWindowRecord& record, HWND parent);

bool IsOwnerDrawListBox(HWND window);

}  // namespace skin
