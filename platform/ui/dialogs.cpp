#include "platform/ui/dialogs.h"

#include <shlobj.h>

#include <utility>

#include "platform/handle.h"
#include "platform/text.h"

namespace platform {
namespace {

bool IsPressOrKey(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) ||
         (message >= WM_XBUTTONDOWN && message <= WM_XBUTTONDBLCLK) ||
         (message >= WM_NCLBUTTONDOWN && message <= WM_NCMBUTTONDBLCLK);
}

// While a box is up, its loop passes over the keys and clicks that were made before it came: they
// were meant for what was there then. The system gives a key to whatever has the focus when it is
// taken from the queue, so an Enter pressed while a slow handler ran would close, unseen, the box
// that the handler opened to tell how it ended.
class EarlierInputPassedOver : Pinned {
 public:
  EarlierInputPassedOver()
      : outer_(std::exchange(innermost_, this)),
        since_(GetTickCount()),
        hook_(SetWindowsHookExW(WH_MSGFILTER, Filter, nullptr, GetCurrentThreadId())) {}
  ~EarlierInputPassedOver() { innermost_ = outer_; }

 private:
  static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam) {
    const auto& message = *reinterpret_cast<const MSG*>(lParam);
    // Message times are milliseconds that wrap round after 49 days.
    if (code == MSGF_DIALOGBOX && innermost_ && IsPressOrKey(message.message) &&
        static_cast<LONG>(message.time - innermost_->since_) <= 0) {
      return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  // A box's loop can run a handler that opens another box.
  static inline thread_local EarlierInputPassedOver* innermost_ = nullptr;

  EarlierInputPassedOver* outer_;
  DWORD since_;
  OwnedHook hook_;
};

}  // namespace

Answer ShowMessageBox(HWND owner, std::string_view text, UINT flags, std::string_view caption) {
  const std::wstring wideText = ToWide(text);
  const std::wstring wideCaption = ToWide(caption);
  const EarlierInputPassedOver earlier;
  return static_cast<Answer>(MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(), flags) - 1);
}

std::optional<std::string> BrowseForFolder(HWND owner, std::string_view title) {
  const std::wstring wideTitle = ToWide(title);
  BROWSEINFOW dialog{
      .hwndOwner = owner, .lpszTitle = wideTitle.c_str(), .ulFlags = BIF_RETURNONLYFSDIRS};
  const Owned<PIDLIST_ABSOLUTE, CoTaskMemFree> chosen(SHBrowseForFolderW(&dialog));
  wchar_t path[MAX_PATH] = {};
  if (!chosen || !SHGetPathFromIDListW(chosen.Get(), path)) return std::nullopt;
  return FromWide(path);
}

}  // namespace platform
