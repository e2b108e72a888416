// Counting a chapter the way Chinese writers and publishers do.
#pragma once

#include <string>
#include <string_view>

namespace app {

// Line breaks are in none of these.
struct CharacterCount {
  int lowerCase = 0;
  int upperCase = 0;
  int digits = 0;
  int chinese = 0;
  int halfWidthSymbols = 0;
  int fullWidthSymbols = 0;  // full-width letters and digits too

  int WithoutSymbols() const { return lowerCase + upperCase + digits + chinese; }
};

CharacterCount CountCharacters(std::string_view text);
// The same count as of the GBK form of the text, found without making that form.
CharacterCount CountCharacters(std::wstring_view text);

// How far a count is from the daily target the writer typed, with every digit of it: a target can
// be longer than any number type holds. Negative once the count is past the target.
std::string RemainingText(std::string_view target, int count);

}  // namespace app
