// The library that the paint counter's hooks load into the watched program. It posts each paint
// message that the program's thread takes or is sent to the counting window, and changes nothing.
#include "bench/support/paint_counter.h"

#include <windows.h>

namespace {

HMODULE ThisLibrary() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&ThisLibrary), &module);
  return module;
}

void Tell(HWND window, UINT message) {
  // Looked up each time: the counter may come after the library was loaded.
  if (const HWND counter = FindWindowW(bench::kPaintCounterClass, nullptr))
    PostMessageW(counter, bench::kPaintSeenMessage, reinterpret_cast<WPARAM>(window), message);
}

LRESULT CALLBACK OnTaken(int code, WPARAM removal, LPARAM lParam) {
  const auto* taken = reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && removal == PM_REMOVE && taken->message == WM_PAINT)
    Tell(taken->hwnd, taken->message);
  return CallNextHookEx(nullptr, code, removal, lParam);
}

LRESULT CALLBACK OnSent(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION &&
      (sent->message == WM_PAINT || sent->message == WM_NCPAINT || sent->message == WM_ERASEBKGND))
    Tell(sent->hwnd, sent->message);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

extern "C" __declspec(dllexport) HHOOK WatchPaints(DWORD thread, int hookKind) {
  return SetWindowsHookExW(hookKind, hookKind == WH_GETMESSAGE ? OnTaken : OnSent, ThisLibrary(),
                           thread);
}
