// Finds check boxes and automatic radio buttons. The button procedure paints them.
#pragma once

#include <windows.h>

namespace skin {

struct SkinWindowRecord;

void SkinCheckAndRadioButtons(SkinWindowRecord& record, HWND parent);

}  // namespace skin
