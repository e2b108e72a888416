// Up-down controls: two rounded halves with arrows on a white plate.
#pragma once

#include <windows.h>

namespace skin {

struct SkinWindowRecord;

void SkinUpDowns(SkinWindowRecord& record, HWND parent);

}  // namespace skin
