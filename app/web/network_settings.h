// The addresses that the program may visit, from the optional file "network.ini" in the settings
// folder. The program never writes that file.
#pragma once

#include <string>

#include "app/common/program_files.h"
#include "platform/ini_file.h"

namespace app {

// Nothing is built in: without addresses there is no update check.
struct UpdateSettings {
  std::string usagePage;
  std::string downloadPage;
  std::string versionMarker;
};

struct NetworkSettings {
  static NetworkSettings From(const platform::IniFile& file);
  static NetworkSettings Load(const ProgramFiles& files);

  UpdateSettings update;
  std::string startPage;
};

}  // namespace app
