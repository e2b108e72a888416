#include "app/editor/character_count.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

// Where one UTF-16 unit goes in a count, taken from what FromWide makes of it. A unit whose GBK
// form is one byte from the lead-byte range makes the counter take the next unit's first byte
// along, so it cannot be counted on its own; nor can half of a surrogate pair, whose two units
// become one byte.
enum class Kind : std::uint8_t {
  Unknown,  // not looked up yet
  Lower,
  Upper,
  Digit,
  Chinese,
  HalfWidthSymbol,
  FullWidthSymbol,
  LineBreak,
  NotAlone,
};

Kind KindOf(wchar_t unit) {
  if (unit >= 0xD800 && unit <= 0xDFFF) return Kind::NotAlone;
  const std::string gbk = platform::FromWide({&unit, 1});
  if (gbk.size() != 1 && gbk.size() != 2) return Kind::NotAlone;
  const auto first = static_cast<unsigned char>(gbk[0]);
  if ((gbk.size() == 1) == (first >= kFirstLeadByte)) return Kind::NotAlone;
  ByteCounter counter;
  for (const char byte : gbk) counter.Take(static_cast<unsigned char>(byte));
  const CharacterCount& one = counter.Count();
  if (one.lowerCase) return Kind::Lower;
  if (one.upperCase) return Kind::Upper;
  if (one.digits) return Kind::Digit;
  if (one.chinese) return Kind::Chinese;
  if (one.halfWidthSymbols) return Kind::HalfWidthSymbol;
  if (one.fullWidthSymbols) return Kind::FullWidthSymbol;
  return Kind::LineBreak;
}

// Remembered for every unit once seen: a novel holds a few thousand different characters.
Kind RememberedKindOf(wchar_t unit) {
  static std::array<Kind, 0x10000> known{};
  Kind& kind = known[unit];
  if (kind == Kind::Unknown) kind = KindOf(unit);
  return kind;
}

// Digit strings stand for numbers that are not negative.
std::string WithoutLeadingZeros(std::string digits) {
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  return digits.empty() ? "0" : digits;
}

bool IsLess(const std::string& a, const std::string& b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

std::string Sum(const std::string& a, const std::string& b) {
  std::string sum;
  int carry = 0;
  for (std::size_t place = 0; place < std::max(a.size(), b.size()) || carry; ++place) {
    const auto digit = [place](const std::string& n) {
      return place < n.size() ? n[n.size() - 1 - place] - '0' : 0;
    };
    const int total = digit(a) + digit(b) + carry;
    sum.push_back(static_cast<char>('0' + total % 10));
    carry = total / 10;
  }
  std::ranges::reverse(sum);
  return WithoutLeadingZeros(std::move(sum));
}

// `larger` is not less than `smaller`.
std::string Difference(const std::string& larger, std::string smaller) {
  smaller.insert(0, larger.size() - smaller.size(), '0');
  std::string difference(larger.size(), '0');
  int borrow = 0;
  for (std::size_t place = larger.size(); place-- > 0;) {
    int digit = larger[place] - smaller[place] - borrow;
    borrow = digit < 0 ? 1 : 0;
    difference[place] = static_cast<char>('0' + digit + 10 * borrow);
  }
  return WithoutLeadingZeros(std::move(difference));
}

// The digits of a number counted in units of 10^-places, written with a point where one is
// needed: 250 with 2 places is 2.5.
std::string WithPoint(std::string digits, std::size_t places) {
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  std::string fraction = digits.substr(digits.size() - places);
  fraction.erase(std::min(fraction.find_last_not_of('0') + 1, fraction.size()));
  const std::string whole = digits.substr(0, digits.size() - places);
  return fraction.empty() ? whole : whole + "." + fraction;
}

}  // namespace

CharacterCount CountCharacters(std::string_view text) {
  ByteCounter counter;
  for (const char byte : text) counter.Take(static_cast<unsigned char>(byte));
  return counter.Count();
}

CharacterCount CountCharacters(std::wstring_view text) {
  std::array<int, static_cast<std::size_t>(Kind::NotAlone)> tally{};
  for (const wchar_t unit : text) {
    const Kind kind = RememberedKindOf(unit);
    if (kind == Kind::NotAlone) return CountCharacters(platform::FromWide(text));
    ++tally[static_cast<std::size_t>(kind)];
  }
  const auto of = [&tally](Kind kind) { return tally[static_cast<std::size_t>(kind)]; };
  return {.lowerCase = of(Kind::Lower),
          .upperCase = of(Kind::Upper),
          .digits = of(Kind::Digit),
          .chinese = of(Kind::Chinese),
          .halfWidthSymbols = of(Kind::HalfWidthSymbol),
          .fullWidthSymbols = of(Kind::FullWidthSymbol)};
}

std::string RemainingText(std::string_view target, int count) {
  const auto [negative, whole, fraction] = platform::ReadDecimal(target);
  // Both in units of the target's last decimal place.
  const std::string targetDigits = WithoutLeadingZeros(whole + fraction);
  const std::string countDigits =
      WithoutLeadingZeros(std::to_string(count) + std::string(fraction.size(), '0'));

  std::string digits;
  bool below = negative;
  if (negative) {
    digits = Sum(targetDigits, countDigits);
  } else if (IsLess(targetDigits, countDigits)) {
    digits = Difference(countDigits, targetDigits);
    below = true;
  } else {
    digits = Difference(targetDigits, countDigits);
  }
  const std::string number = WithPoint(digits, fraction.size());
  return "还差" + std::string(below && number != "0" ? "-" : "") + number + "字";
}

}  // namespace app
