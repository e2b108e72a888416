// The top-level windows of the desktop.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace app {

struct TopWindow {
  HWND window = nullptr;
  DWORD processId = 0;
  DWORD threadId = 0;
  std::string title;      // at most 255 bytes
  std::string className;  // at most 49 bytes
};

// From the top of the z-order down.
std::vector<TopWindow> ListTopWindows();
// The process's topmost visible window, or null.
HWND MainWindowOfProcess(DWORD processId);

}  // namespace app
