// The library that a test's hook loads into the program under test. Asked with WM_NULL, it tells
// the asking thread what input and posted messages the program's thread still holds, and changes
// nothing.
#include "tests/support/queue_look.h"

#include <windows.h>

namespace {

HMODULE ThisLibrary() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&ThisLibrary), &module);
  return module;
}

LRESULT CALLBACK OnSent(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && sent->message == WM_NULL && sent->wParam == test::kQueueQuestion) {
    PostThreadMessageW(static_cast<DWORD>(sent->lParam), test::kQueueAnswer,
                       HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE)), 0);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

extern "C" __declspec(dllexport) HHOOK LookAtQueue(DWORD thread) {
  return SetWindowsHookExW(WH_CALLWNDPROC, OnSent, ThisLibrary(), thread);
}
