#include "platform/window.h"

#include <algorithm>

#include "platform/text.h"

namespace platform {

RECT ClientRectOf(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return rect;
}

RECT WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)); }

std::string ClassNameOf(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::wstring WideTextOf(HWND window) {
  // Messages, not GetWindowText, which does not ask the controls of another process.
  std::wstring text(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0), L'\0');
  text.resize(
      SendMessageW(window, WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data())));
  return text;
}

std::string TextOf(HWND window) { return FromWide(WideTextOf(window)); }

std::string EditTextOf(HWND edit) {
  // The handle means nothing in another process, and another thread could change the text.
  if (GetWindowThreadProcessId(edit, nullptr) != GetCurrentThreadId()) return TextOf(edit);
  const auto length = static_cast<std::size_t>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
  const auto buffer = reinterpret_cast<HLOCAL>(SendMessageW(edit, EM_GETHANDLE, 0, 0));
  // UTF-16 in any control made by a wide function, and always with common controls 6. It must be
  // unlocked again before the control is sent anything else.
  const auto* text = buffer ? static_cast<const wchar_t*>(LocalLock(buffer)) : nullptr;
  if (!text) return TextOf(edit);
  std::string narrow =
      FromWide({text, std::min<std::size_t>(length, LocalSize(buffer) / sizeof *text)});
  LocalUnlock(buffer);
  return narrow;
}

}  // namespace platform
