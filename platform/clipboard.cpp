#include "platform/clipboard.h"

#include <algorithm>
#include <cwchar>

#include "platform/handle.h"
#include "platform/text.h"

namespace platform {
namespace {

class OpenedClipboard : Pinned {
 public:
  explicit OpenedClipboard(HWND owner) {
    // Whoever watches the clipboard holds it for a moment after each change.
    for (int attempt = 0; attempt < 10 && !(open_ = OpenClipboard(owner)); ++attempt) Sleep(10);
  }
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }

  explicit operator bool() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace

std::wstring ClipboardText() {
  const OpenedClipboard clipboard(nullptr);
  const HANDLE block = clipboard ? GetClipboardData(CF_UNICODETEXT) : nullptr;
  const auto* const units = block ? static_cast<const wchar_t*>(GlobalLock(block)) : nullptr;
  if (!units) return {};
  std::wstring text(units, wcsnlen(units, GlobalSize(block) / sizeof(wchar_t)));
  GlobalUnlock(block);
  return text;
}

// The system derives the ANSI form. Given only that, it would read it by the keyboard's language.
bool SetClipboardText(HWND owner, std::string_view text) {
  const std::wstring wide = ToWide(text);
  OwnedGlobal block(GlobalAlloc(GHND, (wide.size() + 1) * sizeof(wchar_t)));
  if (!block) return false;
  std::ranges::copy(wide, static_cast<wchar_t*>(GlobalLock(block.Get())));
  GlobalUnlock(block.Get());

  const OpenedClipboard clipboard(owner);
  if (!clipboard || !EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, block.Get()))
    return false;
  block.Detach();
  return true;
}

}  // namespace platform
