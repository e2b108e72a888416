/*
 * Checks the two calculations that find which rows of a multi-line edit a change touches.
 * ChangedRows is given made-up views in a table, so it needs no window. ParagraphEndLine is asked
 * about a real EDIT control at one caret position after another, and its answers are compared with
 * those of LineOfNextBreak, which searches the text itself.
 */
#include "skin/controls/edit_lines.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/handle.h"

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

// The line on which the first line break at or after the caret lies: what the paragraph's end is.
int LineOfNextBreak(HWND edit, const std::wstring& text, int caret) {
  const std::size_t end = text.find(L"\r\n", static_cast<std::size_t>(caret));
  if (end == std::wstring::npos) {
    // Without a further break the paragraph ends with the text, on the last line; lines count from
    // 0.
    return static_cast<int>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0)) - 1;
  }
  return static_cast<int>(SendMessageW(edit, EM_LINEFROMCHAR, end, 0));
}

TEST(ParagraphEndLine, IsTheLineOfTheNextLineBreakWhereverTheCaretIs) {
  // Tall enough to show every line, so that no answer is cut at the bottom of the view.
  const platform::OwnedWindow owned(
      CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_VISIBLE | ES_MULTILINE | WS_VSCROLL, 0, 0, 160,
                      900, nullptr, nullptr, nullptr, nullptr));
  const HWND edit = owned.Get();
  ASSERT_TRUE(edit);
  const std::wstring texts[] = {
      L"",
      L"one line",
      L"words that wrap at the spaces between them, over and over again   and again\r\n"
      L"\r\n"
      L"夜色渐深，灯下写字的人还没有睡，窗外的雨一直下到天亮。\r\n"
      L"short\r\n"
      L"spaces at the end of a paragraph that wraps                        \r\n"
      L"last paragraph that wraps and ends the text without a break at all",
      L"ends with a break\r\n",
      L"\r\n\r\n\r\n",
  };
  for (const std::wstring& text : texts) {
    SetWindowTextW(edit, text.c_str());
    if (text.size() > 100) {
      // The long text has six paragraphs, so more than 12 lines can only come from wrapping.
      EXPECT_GT(SendMessageW(edit, EM_GETLINECOUNT, 0, 0), 12);  // it wraps
    }
    // The end is included, because the caret can also stand behind the last character.
    for (int caret = 0; caret <= static_cast<int>(text.size()); ++caret) {
      if (caret > 0 && text[caret - 1] == L'\r') continue;  // no caret goes between CR and LF
      SendMessageW(edit, EM_SETSEL, caret, caret);
      const EditView view = ReadEditView(edit);
      // Keeps the premise of the tall window: 40 lines in 900 pixels leave 22 pixels for a line.
      ASSERT_LT(view.lineCount, 40);
      EXPECT_EQ(ParagraphEndLine(edit, view), LineOfNextBreak(edit, text, caret))
          << "caret " << caret << " of " << text.size();
    }
  }
}

}  // namespace
}  // namespace skin
