#include "app/editor/character_count.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/text.h"

namespace app {
namespace {

constexpr unsigned char kFirstLeadByte = 0x7F;
constexpr unsigned char kFirstSymbolRow = 0xA1;
constexpr unsigned char kLastSymbolRow = 0xA3;

// Takes GBK bytes one at a time. A lead byte takes the byte after it along, whatever that is.
class ByteCounter {
 public:
  void Take(unsigned char byte) {
    if (std::exchange(taken_, false)) return;
    if (byte >= kFirstLeadByte) {
      ++(byte >= kFirstSymbolRow && byte <= kLastSymbolRow ? count_.fullWidthSymbols
                                                           : count_.chinese);
      taken_ = true;
    } else if (byte >= 'a' && byte <= 'z') {
      ++count_.lowerCase;
    } else if (byte >= 'A' && byte <= 'Z') {
      ++count_.upperCase;
    } else if (byte >= '0' && byte <= '9') {
      ++count_.digits;
    } else if (byte != '\r' && byte != '\n') {
      ++count_.halfWidthSymbols;
    }
  }

  const CharacterCount& Count() const { return count_; }

 private:
  CharacterCount count_;
  bool taken_ = false;
};

// What FromWide makes of one unit, remembered: 0 until looked up, 0x1nn for the one byte nn, and
// lead and trail byte for two. A novel holds a few thousand different characters.
std::uint16_t GbkOf(wchar_t unit) {
  static std::array<std::uint16_t, 0x10000> known{};
  std::uint16_t& bytes = known[unit];
  if (bytes == 0) {
    const std::string gbk = platform::FromWide({&unit, 1});
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(gbk[at]); };
    bytes = gbk.size() == 2 ? static_cast<std::uint16_t>(byte(0) << 8 | byte(1))
                            : static_cast<std::uint16_t>(0x100 | (gbk.empty() ? 0 : byte(0)));
  }
  return bytes;
}

}  // namespace

CharacterCount CountCharacters(std::string_view text) {
  ByteCounter counter;
  for (const char byte : text) counter.Take(static_cast<unsigned char>(byte));
  return counter.Count();
}

CharacterCount CountCharacters(std::wstring_view text) {
  // The two units of a pair become one byte together.
  const auto isSurrogate = [](wchar_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; };
  if (std::ranges::any_of(text, isSurrogate)) {
    return CountCharacters(platform::FromWide(text));
  }
  ByteCounter counter;
  for (const wchar_t unit : text) {
    const std::uint16_t bytes = GbkOf(unit);
    if (bytes >> 8 == 1) {
      counter.Take(static_cast<unsigned char>(bytes));
    } else {
      counter.Take(static_cast<unsigned char>(bytes >> 8));
      counter.Take(static_cast<unsigned char>(bytes));
    }
  }
  return counter.Count();
}

std::string RemainingText(double remaining) {
  char number[32];
  std::snprintf(number, sizeof number, "%.12g", remaining == 0 ? 0.0 : remaining);  // never "-0"
  return "还差" + std::string(number) + "字";
}

}  // namespace app
