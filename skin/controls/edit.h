// Edits: a painted frame and, when controls are see-through, text over the background.
#pragma once

#include <windows.h>

namespace skin {

struct SkinWindowRecord;

void SkinEdit(SkinWindowRecord& record, HWND edit);

}  // namespace skin
