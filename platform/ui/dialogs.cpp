#include "platform/ui/dialogs.h"

#include <shlobj.h>

#include "platform/handle.h"
#include "platform/text.h"

namespace platform {

Answer ShowMessageBox(HWND owner, std::string_view text, UINT flags, std::string_view caption) {
  return static_cast<Answer>(
      MessageBoxW(owner, ToWide(text).c_str(), ToWide(caption).c_str(), flags) - 1);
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
