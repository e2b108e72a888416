#include "app/web/network_settings.h"

namespace app {
namespace {

constexpr char kDefaultStartPage[] = "https://www.baidu.com/";

}  // namespace

NetworkSettings NetworkSettings::From(const platform::IniFile& file) {
  const std::string startPage = file.Get("lookup", "start_page");
  return {.update = {.usagePage = file.Get("update", "usage_page"),
                     .downloadPage = file.Get("update", "download_page"),
                     .versionMarker = file.Get("update", "version_marker")},
          .startPage = startPage.empty() ? kDefaultStartPage : startPage};
}

NetworkSettings NetworkSettings::Load(const ProgramFiles& files) {
  const std::string path = files.InSettings("network.ini");
  return From(platform::IniFile::Load(path).value_or(platform::IniFile()));
}

}  // namespace app
