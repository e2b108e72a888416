/*
 * Finds and replaces by byte positions, keeping no state between calls: the caller holds the
 * selection and the last match. FindNext makes the match that IsCurrentMatch later checks before a
 * replacement. ReplaceAllWithin goes over the text twice, first to count and then to build.
 */
#include "app/editor/search.h"

namespace app {

std::optional<Selection> FindNext(std::string_view text, Selection selection,
                                  const Search& search) {
  // With 4 bytes selected at 10, a search down starts at 14 and one up is given 10.
  const std::size_t start =
      search.direction == Search::Direction::Down
          ? platform::Find(text, search.text, selection.start + selection.length, search.letterCase)
          : platform::FindLast(text, search.text, selection.start, search.letterCase);
  if (start == platform::kNotFound) return std::nullopt;
  return Selection{start, search.text.size()};
}

bool IsCurrentMatch(std::string_view text, Selection selection, std::optional<Selection> lastMatch,
                    std::string_view sought) {
  if (selection != lastMatch) return false;
  // substr throws when the start lies past the end, so the selection must belong to this text.
  const std::string_view selected = text.substr(selection.start, selection.length);
  // Case is ignored whatever the search asked for: a selected ABC still passes for abc.
  return platform::Equal(selected, sought, platform::Case::Ignore);
}

std::optional<std::string> ReplaceAllWithin(std::string_view text, const Search& search,
                                            std::string_view replacement, std::size_t largest) {
  // Wide enough that many occurrences times a long replacement do not wrap where size_t has 32
  // bits.
  unsigned long long occurrences = 0;
  for (std::string_view rest = text;; ++occurrences) {
    const std::size_t at = platform::Find(rest, search.text, 0, search.letterCase);
    if (at == platform::kNotFound) break;
    rest.remove_prefix(at + search.text.size());
  }
  // Each occurrence is as long as what is sought, so nothing here goes below zero.
  const unsigned long long length =
      text.size() - occurrences * search.text.size() + occurrences * replacement.size();
  // Two occurrences of 3 bytes in a text of 10, replaced by 5 bytes each, give 10 - 6 + 10 = 14.
  if (length > largest) return std::nullopt;
  return platform::ReplaceAll(text, search.text, replacement, search.letterCase);
}

}  // namespace app
