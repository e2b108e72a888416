// The system's plain message box and its folder browser.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Answer { NotShown = -1, Ok, Cancel, Abort, Retry, Ignore, Yes, No };

// `flags` are those of MessageBox.
Answer ShowMessageBox(HWND owner, std::string_view text, UINT flags = MB_OK,
                      std::string_view caption = "信息：");

// Nothing when the user cancels.
std::optional<std::string> BrowseForFolder(HWND owner, std::string_view title);

}  // namespace platform
