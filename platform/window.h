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
// Lets `read` look at an edit control's text. One with many lines on the calling thread lends its
// own buffer when `mayLend` allows, so that a long chapter is not copied out first; any other is
// read into a copy. Lending takes the buffer from under an operation of the edit's own that is
// still going on (its notifications come from inside one, as do the loops of its menu and scroll
// bars), so only an edit that is inside none of its operations may lend. `read` must send the
// control nothing, since the buffer is locked while it looks.
template <typename Reader>
auto ReadEditText(HWND edit, Reader&& read, bool mayLend = true) {
  // The handle means nothing in another process, and another thread could change the text.
  if (mayLend && GetWindowThreadProcessId(edit, nullptr) == GetCurrentThreadId()) {
    const auto length = static_cast<std::size_t>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
    const auto buffer = reinterpret_cast<HLOCAL>(SendMessageW(edit, EM_GETHANDLE, 0, 0));
    // UTF-16 in any control made by a wide function, and always with common controls 6.
    if (const auto* text = buffer ? static_cast<const wchar_t*>(LocalLock(buffer)) : nullptr) {
      const std::size_t held = LocalSize(buffer) / sizeof *text;
      auto result = read(std::wstring_view(text, length < held ? length : held));
      LocalUnlock(buffer);
      return result;
    }
  }
  return read(std::wstring_view(WideTextOf(edit)));
}

// The text of an edit control, as ReadEditText finds it.
std::string EditTextOf(HWND edit);

}  // namespace platform
