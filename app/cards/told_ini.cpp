/*
 * Loads an INI file, or loads, changes and saves it in one go, with a message for each failure.
 */
#include "app/cards/told_ini.h"

#include "app/common/file_messages.h"

namespace app {

std::optional<platform::IniFile> LoadOrTell(HWND owner, const std::string& path) {
  std::optional<platform::IniFile> file = platform::IniFile::Load(path);
  if (!file) TellNotRead(owner, {path});
  return file;
}

bool ChangeOrTell(HWND owner, const std::string& path, const IniChange& change) {
  std::optional<platform::IniFile> file = LoadOrTell(owner, path);
  // LoadOrTell has already shown the message.
  if (!file) return false;
  change(*file);
  if (file->Save(path)) return true;
  TellNotSaved(owner, {path});
  return false;
}

}  // namespace app
