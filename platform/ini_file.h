// A Windows profile (INI) file held in memory: read in one pass, written in one, with values of
// any length. It reads what the system's profile functions write, and they read what it writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(std::string_view content);

  // A missing file loads as empty; one that cannot be read gives nothing.
  [[nodiscard]] static std::optional<IniFile> Load(std::string_view path);
  [[nodiscard]] bool Save(std::string_view path) const;

  // Names ignore the case of ASCII letters. Of two entries with one name the first counts.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  std::string Get(std::string_view section, std::string_view key,
                  std::string_view fallback = {}) const;
  int GetInteger(std::string_view section, std::string_view key, int fallback = 0) const;
  std::vector<std::string> Keys(std::string_view section) const;

  // The value must be a single line. Comments and other entries stay as they are.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  std::string Content() const;

 private:
  struct Section {
    std::string name;
    std::vector<std::string> lines;                          // as they stand in the file
    std::unordered_map<std::string, std::size_t> lineOfKey;  // by the key in lower case
  };

  std::size_t IndexOf(std::string_view section) const;

  // The first has no name and holds whatever comes before the first heading.
  std::vector<Section> sections_{1};
};

}  // namespace platform
