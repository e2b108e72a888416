// Progress bars: a rounded track under a bar in the accent colour.
#pragma once

#include <windows.h>

namespace skin {

struct SkinWindowRecord;

void SkinProgressBars(SkinWindowRecord& record, HWND parent);

}  // namespace skin
