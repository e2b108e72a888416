#include "app/shell/preferences.h"

namespace app {

using platform::IniFile;

Preferences::Preferences(std::string path)
    : path_(std::move(path)), atStart_(IniFile::Load(path_)) {}

int Preferences::Get(const Setting& setting) const {
  return atStart_ ? atStart_->GetInteger(setting.section, setting.key, setting.fallback)
                  : setting.fallback;
}

bool Preferences::Store(std::initializer_list<Change> changes) const {
  std::optional<IniFile> file = IniFile::Load(path_);
  if (!file) return false;
  for (const auto& [setting, value] : changes) {
    file->Set(setting.section, setting.key, std::to_string(value));
  }
  return file->Save(path_);
}

}  // namespace app
