// Loading and changing a card or template file, with any failure told to the writer. A message box
// only ever comes with a failure, so after a success the owner is as it was.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/ini_file.h"

namespace app {

using IniChange = std::function<void(platform::IniFile&)>;

[[nodiscard]] std::optional<platform::IniFile> LoadOrTell(HWND owner, const std::string& path);
// Loads the file afresh, changes it and saves it.
[[nodiscard]] bool ChangeOrTell(HWND owner, const std::string& path, const IniChange& change);

}  // namespace app
