#include "app/shell/hot_keys.h"

#include <map>

#include "app/shell/top_windows.h"
#include "platform/text.h"

namespace app {
namespace {

// The procedure that each window with a hot key had before. Kept here rather than on the window:
// it is needed for every message that the window gets.
std::map<HWND, WNDPROC>& PreviousProcs() {
  static std::map<HWND, WNDPROC> procs;
  return procs;
}

// By the number that the system knows each key under.
std::map<int, HotKey>& HotKeyTable() {
  static std::map<int, HotKey> table;
  return table;
}

// 0 when there is none.
int FindHotKeyIndex(const std::string& id) {
  for (const auto& [number, hotKey] : HotKeyTable()) {
    if (hotKey.id == id) return number;
  }
  return 0;
}

template <typename Condition>
void UnregisterWhere(Condition condition) {
  std::erase_if(HotKeyTable(), [&](const auto& entry) {
    if (!condition(entry.first, entry.second)) return false;
    UnregisterHotKey(entry.second.window, entry.first);
    return true;
  });
}

LRESULT CALLBACK HotKeyWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto found = PreviousProcs().find(window);
  const WNDPROC previous = found == PreviousProcs().end() ? DefWindowProcW : found->second;
  if (message == WM_HOTKEY && HotKeyTable().contains(static_cast<int>(wParam))) {
    // A copy, since the routine may end the window and the entry with it.
    const std::function<void()> onPressed = HotKeyTable()[static_cast<int>(wParam)].onPressed;
    onPressed();
    return 0;
  }
  if (message == WM_DESTROY) {
    UnregisterWhere([&](int, const HotKey& hotKey) { return hotKey.window == window; });
  }
  if (message == WM_NCDESTROY) PreviousProcs().erase(window);
  return CallWindowProcW(previous, window, message, wParam, lParam);
}

void Subclass(HWND window) {
  if (PreviousProcs().contains(window)) return;
  const LONG_PTR previous =
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HotKeyWndProc));
  if (previous) PreviousProcs()[window] = reinterpret_cast<WNDPROC>(previous);
}

}  // namespace

bool RegisterWindowHotKey(HotKey hotKey) {
  if (!hotKey.window) hotKey.window = MainWindowOfProcess(GetCurrentProcessId());
  if (platform::Trim(hotKey.id).empty()) {
    ReportHotKeyError("【窗口_热键注册】命令第5个参数【标识文本】不能为空文本");
    return false;
  }
  const int earlier = FindHotKeyIndex(hotKey.id);
  UnregisterWhere([&](int number, const HotKey&) { return number == earlier; });

  static int lastNumber = 0;
  if (!RegisterHotKey(hotKey.window, ++lastNumber, hotKey.modifiers, hotKey.key)) return false;
  Subclass(hotKey.window);
  HotKeyTable()[lastNumber] = std::move(hotKey);
  return true;
}

platform::Answer ReportHotKeyError(const std::string& text, UINT style, const std::string& caption,
                                   HWND owner) {
  return platform::ShowMessageBox(owner ? owner : MainWindowOfProcess(GetCurrentProcessId()), text,
                                  style, caption);
}

}  // namespace app
