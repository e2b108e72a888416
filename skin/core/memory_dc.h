// Off-screen pictures: memory DCs with a 32-bit bitmap, and the registry that holds their parts.
#pragma once

#include <windows.h>

#include "platform/handle.h"

namespace skin {

// Deletes a registered DC with its bitmap. False, and nothing done, for any other DC.
bool ReleaseMemoryDC(HDC dc);

using MemoryDc = platform::Owned<HDC, ReleaseMemoryDC>;

// A registered DC whose pixels are all zero. None for a size without pixels.
[[nodiscard]] MemoryDc MakeMemoryDC(int width, int height);

// Both are null for a DC that is not registered. They stay the DC's.
HBITMAP BitmapOf(HDC dc);
HGDIOBJ DisplacedObjectOf(HDC dc);
// 0 by 0 for a DC that is not registered.
SIZE SizeOf(HDC dc);

}  // namespace skin
