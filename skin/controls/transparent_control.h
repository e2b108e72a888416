// Controls that paint themselves as usual, while the skin shows the background wherever their
// painting has one key colour.
#pragma once

#include <windows.h>

#include <optional>

namespace skin {

// The key colour defaults to the system's button face. A control with child windows also becomes
// a container with the given fill. Does nothing outside a skinned window or the second time.
void SkinTransparentControl(HWND control, std::optional<COLORREF> keyColor = std::nullopt,
                            COLORREF fillColor = 0, int fillAlpha = 0);

void SkinToolbars(HWND parent);

}  // namespace skin
