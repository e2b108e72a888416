// Which lines of a word-wrapped edit a change of its text can have redrawn, so that a see-through
// edit repaints those over the background and leaves the rest of it alone.
#pragma once

#include <windows.h>

namespace skin {

// What a multi-line edit shows. Positions are in characters (UTF-16 units), lines from 0.
struct EditView {
  int firstVisible = 0;
  int lineCount = 0;
  int selectionStart = 0;
  int selectionEnd = 0;
  int selectionLine = 0;  // where the selection starts
  RECT format{};          // lines wrap to its width
  int lineHeight = 0;
};

// Visible rows, counted from the first visible line; `bottom` is past the last one.
struct RowSpan {
  int top = 0;
  int bottom = 0;
  bool operator==(const RowSpan&) const = default;
};

// A word-wrapped multi-line edit without horizontal scrolling: the only kind whose rows are told.
bool CanTellChangedLines(HWND edit);
// The line height is measured unless it is given.
EditView ReadEditView(HWND edit, int lineHeight = 0);
// The line on which the paragraph that holds the caret ends, or one below the view when the caret
// is on the last line in view.
int ParagraphEndLine(HWND edit, const EditView& view);

// The rows that a change made where the selection was, or next to it, can have redrawn: a typed
// key, a deletion, a paste or a cut. They run from the line above the one where the selection
// started, before or after the change, to the end of the caret's paragraph, or to the bottom once
// the lines below have moved. All of them once the edit has scrolled.
RowSpan ChangedRows(const EditView& before, const EditView& after, int paragraphEndLine);

// The part of the client area that shows those rows; the edges of the area go with the rows next
// to them.
RECT RowsRect(HWND edit, const EditView& view, RowSpan rows);

}  // namespace skin
