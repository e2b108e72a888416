// The statics of a message box: text with a halo, or an image, over the background.
#pragma once

#include <windows.h>

namespace skin {

struct SkinWindowRecord;

void SkinStatics(SkinWindowRecord& record, HWND parent);

}  // namespace skin
