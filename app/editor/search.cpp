#include "app/editor/search.h"

namespace app {

std::optional<Selection> FindNext(std::string_view text, Selection selection,
                                  const Search& search) {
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
  const std::string_view selected = text.substr(selection.start, selection.length);
  return platform::Equal(selected, sought, platform::Case::Ignore);
}

}  // namespace app
