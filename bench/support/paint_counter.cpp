#include "bench/support/paint_counter.h"

#include "platform/window.h"

// In the library that the hooks load.
extern "C" __declspec(dllimport) HHOOK WatchPaints(DWORD thread, int hookKind);

namespace bench {
namespace {

PaintCounter* counting = nullptr;

}  // namespace

PaintCounter::PaintCounter(HWND window) : watched_(window) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  const WNDCLASSW windowClass{
      .lpfnWndProc = Procedure, .hInstance = instance, .lpszClassName = kPaintCounterClass};
  RegisterClassW(&windowClass);
  counter_.Reset(CreateWindowW(kPaintCounterClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               instance, nullptr));
  counting = this;
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  posted_.Reset(WatchPaints(thread, WH_GETMESSAGE));
  sent_.Reset(WatchPaints(thread, WH_CALLWNDPROC));
  watching_ = counter_ && posted_ && sent_;
}

PaintCounter::~PaintCounter() { counting = nullptr; }

int PaintCounter::Count() const {
  int count = 0;
  for (const auto& [window, times] : seen_) count += times;
  return count;
}

std::map<std::string, int> PaintCounter::ByClass() const {
  std::map<std::string, int> classes;
  for (const auto& [window, times] : seen_) classes[platform::ClassNameOf(window)] += times;
  return classes;
}

LRESULT CALLBACK PaintCounter::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kPaintSeenMessage || !counting)
    return DefWindowProcW(window, message, wParam, lParam);
  const auto painted = reinterpret_cast<HWND>(wParam);
  const HWND watched = counting->watched_;
  if (painted == watched || IsChild(watched, painted)) ++counting->seen_[painted];
  return 0;
}

}  // namespace bench
