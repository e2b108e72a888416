#include "platform/text.h"

#include <windows.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view kFullWidthSpace = "　";
// This row of GBK repeats printable ASCII in full width, with the top bit set.
constexpr char kFullWidthRow = '\xA3';

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string MapSingleBytes(std::string_view text, char (*map)(char)) {
  std::string result(text);
  for (std::size_t at = 0; at < text.size(); at += CharacterWidth(text, at)) {
    result[at] = map(text[at]);  // a lead byte is no letter, so it stays
  }
  return result;
}

// `at` is the start of a character of `text`.
bool MatchesAt(std::string_view text, std::size_t at, std::string_view sought, Case letterCase) {
  if (text.size() - at < sought.size()) return false;
  for (std::size_t i = 0; i < sought.size();) {
    const bool same = letterCase == Case::Exact ? text[at + i] == sought[i]
                                                : LowerAscii(text[at + i]) == LowerAscii(sought[i]);
    if (!same) return false;
    const std::size_t width = CharacterWidth(sought, i);
    if (width != CharacterWidth(text, at + i)) return false;
    if (width == 2 && text[at + i + 1] != sought[i + 1]) return false;
    i += width;
  }
  return true;
}

bool IsBlank(std::string_view character) {
  return character == " " || character == "\t" || character == kFullWidthSpace;
}

std::string ToHalfWidth(std::string_view text) {
  std::string result;
  for (std::size_t at = 0; at < text.size(); at += CharacterWidth(text, at)) {
    const bool fullWidth = text[at] == kFullWidthRow && CharacterWidth(text, at) == 2;
    result += fullWidth ? static_cast<char>(text[at + 1] ^ 0x80) : text[at];
  }
  return result;
}

std::string SystemFromWide(std::wstring_view text, unsigned codePage) {
  const bool utf8 = codePage == CP_UTF8;
  std::string narrow(text.size() * (utf8 ? 3 : 2), '\0');
  narrow.resize(WideCharToMultiByte(codePage, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, text.data(),
                                    static_cast<int>(text.size()), narrow.data(),
                                    static_cast<int>(narrow.size()), nullptr, nullptr));
  return narrow;
}

// Under Wine the system's conversion without best fit took 4 ms for a chapter of 1 MB. GBK holds
// no state from one character to the next, so the system is asked once what it makes of every
// UTF-16 unit, and the answers are looked up from then on: one byte below 0x100, or lead and trail.
// A surrogate is no character alone; a text holding one goes to the system whole.
constexpr std::uint16_t kAskTheSystem = 0xFFFF;  // 0xFF is no lead byte
constexpr unsigned kUnits = 0x10000;

bool IsSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// Empty when the system's answer cannot be taken apart unit by unit.
std::vector<std::uint16_t> MakeGbkTable() {
  std::wstring units;
  units.reserve(kUnits);
  for (unsigned unit = 0; unit < kUnits; ++unit) {
    if (!IsSurrogate(unit)) units.push_back(static_cast<wchar_t>(unit));
  }
  const std::string bytes = SystemFromWide(units, kGbkCodePage);
  std::vector<std::uint16_t> table(kUnits, kAskTheSystem);
  std::size_t at = 0;
  for (const wchar_t unit : units) {
    if (at == bytes.size()) return {};
    const auto first = static_cast<unsigned char>(bytes[at++]);
    if (!IsDBCSLeadByteEx(kGbkCodePage, first)) {
      table[unit] = first;
      continue;
    }
    if (at == bytes.size()) return {};
    table[unit] = static_cast<std::uint16_t>(first << 8 | static_cast<unsigned char>(bytes[at++]));
  }
  if (at != bytes.size()) return {};
  return table;
}

std::optional<std::string> GbkFromTable(std::wstring_view text) {
  static const std::vector<std::uint16_t> table = MakeGbkTable();
  if (table.empty()) return std::nullopt;
  std::string narrow(text.size() * 2, '\0');
  char* end = narrow.data();
  for (const wchar_t unit : text) {
    const std::uint16_t code = table[unit];
    if (code == kAskTheSystem) return std::nullopt;
    if (code > 0xFF) *end++ = static_cast<char>(code >> 8);
    *end++ = static_cast<char>(code);
  }
  narrow.resize(static_cast<std::size_t>(end - narrow.data()));
  return narrow;
}

}  // namespace

std::size_t CharacterWidth(std::string_view text, std::size_t position) {
  const auto lead = static_cast<unsigned char>(text[position]);
  if (lead < 0x81 || lead == 0xFF || position + 1 == text.size()) return 1;
  return static_cast<unsigned char>(text[position + 1]) >= 0x40 ? 2 : 1;
}

std::size_t Find(std::string_view text, std::string_view sought, std::size_t from,
                 Case letterCase) {
  if (sought.empty()) return kNotFound;
  for (std::size_t at = 0; at < text.size(); at += CharacterWidth(text, at)) {
    if (at >= from && MatchesAt(text, at, sought, letterCase)) return at;
  }
  return kNotFound;
}

std::size_t FindLast(std::string_view text, std::string_view sought, std::size_t end,
                     Case letterCase) {
  if (sought.empty()) return kNotFound;
  end = std::min(end, text.size());
  std::size_t last = kNotFound;
  for (std::size_t at = 0; at + sought.size() <= end; at += CharacterWidth(text, at)) {
    if (MatchesAt(text, at, sought, letterCase)) last = at;
  }
  return last;
}

bool Contains(std::string_view text, std::string_view sought) {
  return Find(text, sought) != kNotFound;
}

bool EndsWith(std::string_view text, std::string_view ending, Case letterCase) {
  return text.size() >= ending.size() &&
         Find(text, ending, text.size() - ending.size(), letterCase) != kNotFound;
}

bool Equal(std::string_view a, std::string_view b, Case letterCase) {
  return a.size() == b.size() && MatchesAt(a, 0, b, letterCase);
}

std::string ReplaceAll(std::string_view text, std::string_view sought, std::string_view replacement,
                       Case letterCase) {
  std::string result;
  for (std::size_t at = 0; (at = Find(text, sought, 0, letterCase)) != kNotFound;) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + sought.size());
  }
  return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t at = 0; (at = Find(text, separator)) != kNotFound;) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

std::string ToLower(std::string_view text) { return MapSingleBytes(text, LowerAscii); }

std::string ToUpper(std::string_view text) { return MapSingleBytes(text, UpperAscii); }

int HexDigitValue(char byte) {
  constexpr int kStray = -2;
  const std::size_t place = kHexDigits.find(UpperAscii(byte));
  return place == kNotFound ? kStray : static_cast<int>(place);
}

std::string_view Trim(std::string_view text) {
  std::size_t begin = text.size();
  std::size_t end = text.size();
  for (std::size_t at = 0; at < text.size(); at += CharacterWidth(text, at)) {
    const std::string_view character = text.substr(at, CharacterWidth(text, at));
    if (IsBlank(character)) continue;
    begin = std::min(begin, at);
    end = at + character.size();
  }
  return text.substr(begin, end - begin);
}

std::string_view UpToZeroByte(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

DecimalDigits ReadDecimal(std::string_view text) {
  const std::string ascii = ToHalfWidth(Trim(text));
  const auto digitsFrom = [&ascii](std::size_t begin) {
    return ascii.substr(begin, ascii.find_first_not_of("0123456789", begin) - begin);
  };
  DecimalDigits number{.negative = ascii.starts_with('-')};
  const std::size_t begin = number.negative || ascii.starts_with('+') ? 1 : 0;
  number.whole = digitsFrom(begin);
  const std::size_t point = begin + number.whole.size();
  if (point < ascii.size() && ascii[point] == '.') number.fraction = digitsFrom(point + 1);
  return number;
}

double ParseNumber(std::string_view text) {
  const auto [negative, whole, fraction] = ReadDecimal(text);
  const std::string digits = whole + "." + fraction;
  double value = 0;  // left alone when the digits are too many for a double
  std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  return negative ? -value : value;
}

int ParseInteger(std::string_view text) {
  return static_cast<int>(std::clamp<double>(ParseNumber(text), INT_MIN, INT_MAX));
}

std::wstring ToWide(std::string_view text, unsigned codePage) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  std::wstring wide(text.size(), L'\0');  // no code page needs more units than bytes
  wide.resize(MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), size));
  return wide;
}

std::string FromWide(std::wstring_view text, unsigned codePage) {
  if (text.empty()) return {};
  if (codePage == kGbkCodePage) {
    if (std::optional<std::string> gbk = GbkFromTable(text)) return std::move(*gbk);
  }
  return SystemFromWide(text, codePage);
}

}  // namespace platform
