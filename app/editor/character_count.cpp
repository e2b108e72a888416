#include "app/editor/character_count.h"

#include <cstdio>

namespace app {
namespace {

constexpr unsigned char kFirstLeadByte = 0x7F;
constexpr unsigned char kFirstSymbolRow = 0xA1;
constexpr unsigned char kLastSymbolRow = 0xA3;

}  // namespace

CharacterCount CountCharacters(std::string_view text) {
  CharacterCount count;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead >= kFirstLeadByte) {
      ++(lead >= kFirstSymbolRow && lead <= kLastSymbolRow ? count.fullWidthSymbols
                                                           : count.chinese);
      ++at;
    } else if (lead >= 'a' && lead <= 'z') {
      ++count.lowerCase;
    } else if (lead >= 'A' && lead <= 'Z') {
      ++count.upperCase;
    } else if (lead >= '0' && lead <= '9') {
      ++count.digits;
    } else if (lead != '\r' && lead != '\n') {
      ++count.halfWidthSymbols;
    }
  }
  return count;
}

std::string RemainingText(double remaining) {
  char number[32];
  std::snprintf(number, sizeof number, "%.12g", remaining == 0 ? 0.0 : remaining);  // never "-0"
  return "还差" + std::string(number) + "字";
}

}  // namespace app
