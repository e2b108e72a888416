#include "app/shell/top_windows.h"

#include "platform/failure.h"

namespace app {
namespace {

// The system calls this, so an exception stops here, and the list with it.
BOOL CALLBACK AddWindowRecord(HWND window, LPARAM list) {
  return platform::Guarded(
      [&] {
        char title[256] = {};
        char className[50] = {};
        GetWindowTextA(window, title, sizeof title);
        GetClassNameA(window, className, sizeof className);
        TopWindow record{.window = window, .title = title, .className = className};
        record.threadId = GetWindowThreadProcessId(window, &record.processId);
        reinterpret_cast<std::vector<TopWindow>*>(list)->push_back(std::move(record));
        return TRUE;
      },
      FALSE);
}

}  // namespace

std::vector<TopWindow> ListTopWindows() {
  std::vector<TopWindow> windows;
  EnumWindows(AddWindowRecord, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

HWND MainWindowOfProcess(DWORD processId) {
  for (const TopWindow& record : ListTopWindows()) {
    if (record.processId == processId && IsWindowVisible(record.window)) return record.window;
  }
  return nullptr;
}

}  // namespace app
