// Operations on GBK text. The second byte of a character can be a backslash, a caret, a bar or a
// letter, so everything here steps by character. Positions are 0-based byte offsets.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::size_t kNotFound = std::string_view::npos;
inline constexpr unsigned kGbkCodePage = 936;

// Ignoring case folds ASCII letters and nothing else.
enum class Case { Exact, Ignore };

// The bytes of the character that begins at `position`: 2, or 1 for ASCII and for a stray byte.
std::size_t CharacterWidth(std::string_view text, std::size_t position);

// The first occurrence that begins at or after `from`. The empty text is never found.
std::size_t Find(std::string_view text, std::string_view sought, std::size_t from = 0,
                 Case letterCase = Case::Exact);
// The last occurrence that ends at or before `end`.
std::size_t FindLast(std::string_view text, std::string_view sought, std::size_t end = kNotFound,
                     Case letterCase = Case::Exact);
bool Contains(std::string_view text, std::string_view sought);
bool EndsWith(std::string_view text, std::string_view ending, Case letterCase = Case::Exact);
bool Equal(std::string_view a, std::string_view b, Case letterCase);

std::string ReplaceAll(std::string_view text, std::string_view sought, std::string_view replacement,
                       Case letterCase = Case::Exact);
// Always gives at least one piece. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// Without the spaces, tabs and full-width spaces at either end.
std::string_view Trim(std::string_view text);
std::string_view UpToZeroByte(std::string_view bytes);

inline constexpr std::string_view kHexDigits = "0123456789ABCDEF";
// The value of a hexadecimal digit of either case. Any other byte is a stray worth -2 (the place -1
// that a search gives it, less one), so that damaged digits still make the value they always made.
int HexDigitValue(char byte);

// The number that a text begins with, as its digits, however many there are. Blanks may lead, and
// full-width digits count. A text that begins with no number gives no digits at all.
struct DecimalDigits {
  bool negative = false;
  std::string whole;
  std::string fraction;
};
DecimalDigits ReadDecimal(std::string_view text);

// That number, or 0.
double ParseNumber(std::string_view text);
// The integer part of that number, held to the range of an int.
int ParseInteger(std::string_view text);

std::wstring ToWide(std::string_view text, unsigned codePage = kGbkCodePage);
// A character that the code page cannot hold becomes "?", never a look-alike.
std::string FromWide(std::wstring_view text, unsigned codePage = kGbkCodePage);

}  // namespace platform
