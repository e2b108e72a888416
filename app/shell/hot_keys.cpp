/*
 * Binds system-wide keys to routines and runs them when pressed. Registration puts an entry in one
 * process-wide table and attaches a window procedure to the receiving window; that procedure finds
 * the entry by the number in WM_HOTKEY and drops the window's entries at WM_DESTROY. The table has
 * no lock, and the system refuses a window of another thread, so register on the window's own
 * thread.
 */
#include "app/shell/hot_keys.h"

#include <map>

#include "app/shell/top_windows.h"
#include "platform/text.h"
#include "platform/ui/subclass.h"

namespace app {
namespace {

constexpr platform::Subclass kHotKeySubclass{"HotKeys"};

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
  // Numbers start at 1, so 0 cannot be mistaken for an entry.
  return 0;
}

template <typename Condition>
void UnregisterWhere(Condition condition) {
  std::erase_if(HotKeyTable(), [&](const auto& entry) {
    if (!condition(entry.first, entry.second)) return false;
    // The system knows a key by this pair of window and number, so it must be released before the
    // entry that holds the pair is erased.
    UnregisterHotKey(entry.second.window, entry.first);
    return true;
  });
}

LRESULT CALLBACK HotKeyWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The contains test comes first because operator[] would insert an empty entry for an unknown
  // number, and calling its empty routine would throw.
  if (message == WM_HOTKEY && HotKeyTable().contains(static_cast<int>(wParam))) {
    // A copy, since the routine may end the window and the entry with it.
    const std::function<void()> onPressed = HotKeyTable()[static_cast<int>(wParam)].onPressed;
    onPressed();
    return 0;
  }
  if (message == WM_DESTROY) {
    UnregisterWhere([&](int, const HotKey& hotKey) { return hotKey.window == window; });
  }
  return kHotKeySubclass.PassOn(window, message, wParam, lParam);
}

}  // namespace

bool RegisterWindowHotKey(HotKey hotKey) {
  if (!hotKey.window) hotKey.window = MainWindowOfProcess(GetCurrentProcessId());
  if (platform::Trim(hotKey.id).empty()) {
    ReportHotKeyError("【窗口_热键注册】命令第5个参数【标识文本】不能为空文本");
    return false;
  }
  const int earlier = FindHotKeyIndex(hotKey.id);
  // With no earlier key the number is 0, which matches no entry. Releasing comes before
  // registering, or the system would refuse the same combination as already taken.
  UnregisterWhere([&](int number, const HotKey&) { return number == earlier; });

  static int lastNumber = 0;
  if (!RegisterHotKey(hotKey.window, ++lastNumber, hotKey.modifiers, hotKey.key)) return false;
  // Once for each window: a second time is refused.
  (void)kHotKeySubclass.Attach(hotKey.window, HotKeyWndProc);
  // Moved last, since the lines above still read the window and keys from it.
  HotKeyTable()[lastNumber] = std::move(hotKey);
  return true;
}

platform::Answer ReportHotKeyError(const std::string& text, UINT style, const std::string& caption,
                                   HWND owner) {
  return platform::ShowMessageBox(owner ? owner : MainWindowOfProcess(GetCurrentProcessId()), text,
                                  style, caption);
}

}  // namespace app
