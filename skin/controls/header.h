// Header controls, alone or inside a list view: a band of gradients for each item.
#pragma once

#include <windows.h>

namespace skin {

struct SkinWindowRecord;

void SkinHeaders(SkinWindowRecord& record, HWND parent);

}  // namespace skin
