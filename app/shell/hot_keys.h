// Keys that reach the program whichever application has the focus.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "platform/ui/dialogs.h"

namespace app {

struct HotKey {
  HWND window = nullptr;  // the process's main window when none is given
  UINT modifiers = 0;     // MOD_CONTROL and the like
  UINT key = 0;
  std::function<void()> onPressed;
  std::string id;  // registering an id again replaces the earlier key
};

// False when the id is blank, which is told, or when the system refuses, which is not. The key
// lasts as long as its window.
bool RegisterWindowHotKey(HotKey hotKey);

platform::Answer ReportHotKeyError(const std::string& text, UINT style = MB_ICONINFORMATION,
                                   const std::string& caption = "友情提醒", HWND owner = nullptr);

}  // namespace app
