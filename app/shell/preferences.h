// The settings in color.ini: the theme, the editors' format and where the writer left off.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "platform/ini_file.h"

namespace app {

struct Setting {
  const char* section;
  const char* key;
  int fallback = 0;
};

inline constexpr Setting kThemeKind{"a", "a1"};
inline constexpr Setting kThemeColor{"color", "color1"};
// The first four are positions in the lists of the formatting bar.
inline constexpr Setting kFontFace{"字体设置", "字体", -1};
inline constexpr Setting kFontSize{"字体设置", "大小", 17};
inline constexpr Setting kAlignment{"字体设置", "对齐"};
inline constexpr Setting kLetterCase{"字体设置", "大小写"};
inline constexpr Setting kBold{"字体设置", "加粗"};
inline constexpr Setting kItalic{"字体设置", "倾斜"};
inline constexpr Setting kTreePosition{"树形框位置", "位置"};
inline constexpr Setting kHasRunBefore{"第几次", "次数"};

inline constexpr int kColorTheme = 1;
inline constexpr int kPictureTheme = 2;

class Preferences {
 public:
  struct Change {
    Setting setting;
    int value;
  };

  explicit Preferences(std::string path);

  const std::string& Path() const { return path_; }
  bool WasReadable() const { return atStart_.has_value(); }

  // As the file stood when the program started.
  int Get(const Setting& setting) const;
  // Changes these keys and no others. A file that cannot be read is left alone.
  [[nodiscard]] bool Store(std::initializer_list<Change> changes) const;

 private:
  std::string path_;
  std::optional<platform::IniFile> atStart_;
};

}  // namespace app
