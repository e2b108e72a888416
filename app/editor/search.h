// The rules of find and replace, on a text and a selection in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "platform/ui/edit_box.h"

namespace app {

using Selection = platform::EditBox::Selection;

struct Search {
  enum class Direction { Up, Down };

  std::string text;
  platform::Case letterCase = platform::Case::Ignore;
  Direction direction = Direction::Down;
};

// The nearest occurrence that lies wholly beyond the selection. It never wraps round.
std::optional<Selection> FindNext(std::string_view text, Selection selection, const Search& search);

// Every occurrence replaced, as platform::ReplaceAll does, or nothing when the result would be
// longer than `largest` bytes. The length is reckoned first, so a refusal takes no memory.
std::optional<std::string> ReplaceAllWithin(std::string_view text, const Search& search,
                                            std::string_view replacement, std::size_t largest);

// Whether the selection is still the match that was found last, and still spells what is sought.
bool IsCurrentMatch(std::string_view text, Selection selection, std::optional<Selection> lastMatch,
                    std::string_view sought);

}  // namespace app
