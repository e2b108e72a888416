#include "skin/controls/edit_lines.h"

#include <gtest/gtest.h>

namespace skin {
namespace {

// Ten rows of 14 pixels, the tenth only in part, with lines 100 to 109 in view.
EditView View(int selectionLine, int lineCount = 500, int firstVisible = 100) {
  return {.firstVisible = firstVisible,
          .lineCount = lineCount,
          .selectionLine = selectionLine,
          .format = {1, 1, 101, 131},
          .lineHeight = 14};
}

TEST(ChangedRows, RunFromTheLineAboveTheChangeToTheEndOfItsParagraphOrOfTheView) {
  const struct {
    const char* change;
    EditView before;
    EditView after;
    int paragraphEnd;
    RowSpan rows;
  } cases[] = {
      {"a key inside a paragraph", View(104), View(104), 106, {3, 7}},
      {"a deletion that takes the caret up a line", View(104), View(103), 106, {2, 7}},
      {"a new line", View(104), View(105, 501), 106, {3, 10}},
      {"merged paragraphs that wrap to as many lines", View(105), View(104), 107, {3, 8}},
      {"a paragraph that ends below the view", View(108), View(108), 140, {7, 10}},
      {"at the top of the view", View(100), View(100), 100, {0, 1}},
      {"above the view, moving every line", View(20, 500), View(20, 499), 20, {0, 10}},
      {"above the view, in a paragraph that ends in it", View(98), View(98), 101, {0, 2}},
      {"below the view", View(130, 500), View(130, 501), 131, {}},
      {"scrolled", View(104), View(110, 500, 101), 110, {0, 10}},
  };
  for (const auto& [change, before, after, paragraphEnd, rows] : cases) {
    EXPECT_EQ(ChangedRows(before, after, paragraphEnd), rows) << change;
  }
}

}  // namespace
}  // namespace skin
