#include "skin/core/message_box.h"

#include <utility>

#include "platform/failure.h"
#include "platform/handle.h"
#include "skin/core/dialog.h"
#include "skin/core/geometry.h"
#include "skin/core/properties.h"

namespace skin {
namespace {

constexpr char kDialogClass[] = "#32770";

// Skins the next dialog that is activated on this thread. The hook goes with that activation, so
// that plain boxes opened over the skinned one stay plain, or else with this object.
class SkinHook : platform::Pinned {
 public:
  SkinHook()
      : outer_(std::exchange(innermost_, this)),
        hook_(SetWindowsHookExA(WH_CBT, SkinHookProc, nullptr, GetCurrentThreadId())) {}
  ~SkinHook() { innermost_ = outer_; }

 private:
  static bool IsPlainDialog(HWND window) {
    return GetWindowClassName(window) == kDialogClass && !kSkinProperties.previousProc.Of(window);
  }

  static LRESULT CALLBACK SkinHookProc(int code, WPARAM wParam, LPARAM lParam) {
    const auto window = reinterpret_cast<HWND>(wParam);
    platform::OwnedHook spent;  // removed after the rest of the chain has run
    if (code == HCBT_ACTIVATE) {
      platform::Guarded([&] {
        if (!IsPlainDialog(window)) return;
        spent = std::move(innermost_->hook_);
        SkinDialog(window);  // a box half skinned still answers
      });
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  // A box's message loop can run a handler that opens another box.
  static inline thread_local SkinHook* innermost_ = nullptr;

  SkinHook* outer_;
  platform::OwnedHook hook_;
};

}  // namespace

platform::Answer ShowSkinnedMessageBox(HWND owner, const std::string& text, UINT flags,
                                       const std::string& caption) {
  const SkinHook hook;
  const platform::Answer answer = platform::ShowMessageBox(owner, text, flags, caption);
  // Closing a box that has only OK answers OK on Windows, but Cancel under Wine.
  const bool onlyOk = (flags & MB_TYPEMASK) == MB_OK;
  return onlyOk && answer == platform::Answer::Cancel ? platform::Answer::Ok : answer;
}

}  // namespace skin
