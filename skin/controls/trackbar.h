// Trackbars: a channel with a round thumb that grows under the mouse.
#pragma once

#include <windows.h>

namespace skin {

struct SkinWindowRecord;

void SkinTrackbars(SkinWindowRecord& record, HWND parent);

}  // namespace skin
