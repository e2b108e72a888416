// Small questions to any window, answered as values.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace platform {

// Sent to a control to ask for the unit object behind it, before one of its notifications is handed
// back to it and before a key on its way to it is looked at.
inline constexpr UINT kAskForUnitMessage = WM_APP + 2;

inline int Width(const RECT& rect) { return rect.right - rect.left; }
inline int Height(const RECT& rect) { return rect.bottom - rect.top; }

RECT ClientRectOf(HWND window);
// In screen coordinates.
RECT WindowRectOf(HWND window);
DWORD StyleOf(HWND window);
std::string ClassNameOf(HWND window);
std::wstring WideTextOf(HWND window);
std::string TextOf(HWND window);

}  // namespace platform
