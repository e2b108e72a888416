/*
 * Lists the installed font faces and the sizes to choose from, and turns a chosen size back into
 * points. Faces come from the system's enumeration, sizes from two fixed tables. The Chinese names
 * serve both for the list and for the way back, so a name added to the table works in both.
 */
#include "app/editor/fonts.h"

#include <windows.h>

#include "platform/failure.h"
#include "platform/handle.h"
#include "platform/text.h"

namespace app {
namespace {

struct NamedSize {
  std::string_view name;
  int points;
};

// 七号 and 八号 are both 5 points, so points do not lead back to a single name.
constexpr NamedSize kChineseFontSizes[] = {{"初号", 42}, {"小初", 36}, {"一号", 26}, {"小一", 24},
                                           {"二号", 22}, {"小二", 18}, {"三号", 16}, {"小三", 15},
                                           {"四号", 14}, {"小四", 12}, {"五号", 10}, {"小五", 9},
                                           {"六号", 7},  {"小六", 6},  {"七号", 5},  {"八号", 5}};

constexpr int kPointSizes[] = {8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 24, 26, 28, 36, 72};

// The system calls this, so an exception stops here, and the list with it.
int CALLBACK EnumFontsProcBody(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM names) {
  // `names` is the address of the vector in ListSystemFonts. Returning TRUE asks for the next
  // face.
  return platform::Guarded(
      [&] {
        reinterpret_cast<std::vector<std::string>*>(names)->push_back(
            platform::FromWide(font->lfFaceName));
        return TRUE;
      },
      FALSE);
}

}  // namespace

std::vector<std::string> ListSystemFonts() {
  std::vector<std::string> names;
  // The callback runs before EnumFontsW returns, so a local vector will do.
  EnumFontsW(platform::WindowDc(nullptr).Get(), nullptr, EnumFontsProcBody,
             reinterpret_cast<LPARAM>(&names));
  return names;
}

std::vector<std::string> FontSizeChoices() {
  std::vector<std::string> choices;
  for (const NamedSize& size : kChineseFontSizes) choices.emplace_back(size.name);
  for (const int points : kPointSizes) choices.push_back(std::to_string(points));
  choices.emplace_back();
  return choices;
}

int FontSizeInPoints(std::string_view size) {
  for (const auto& [name, points] : kChineseFontSizes) {
    // 小三 gives 15 here; 20 matches no name and is read as a number below.
    if (name == size) return points;
  }
  return platform::ParseInteger(size);
}

}  // namespace app
