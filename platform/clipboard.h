// Text on the clipboard.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace platform {

// Empty when the clipboard holds no text.
std::wstring ClipboardText();
[[nodiscard]] bool SetClipboardText(HWND owner, std::string_view text);

}  // namespace platform
