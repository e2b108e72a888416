#include "skin/controls/edit_lines.h"

#include <algorithm>

#include "platform/handle.h"
#include "platform/window.h"

namespace skin {
namespace {

int Ask(HWND edit, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return static_cast<int>(SendMessageW(edit, message, wParam, lParam));
}

// An edit sets its lines that far apart.
int LineHeightOf(HWND edit) {
  const auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0));
  const platform::WindowDc dc(edit);
  const platform::Selected selected(dc.Get(), font ? font : GetStockObject(SYSTEM_FONT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.Get(), &metrics);
  return metrics.tmHeight;
}

// With the one that only shows in part at the bottom.
int RowsInView(const EditView& view) {
  if (view.lineHeight <= 0) return 1;
  return (view.format.bottom - view.format.top) / view.lineHeight + 1;
}

}  // namespace

bool CanTellChangedLines(HWND edit) {
  const DWORD style = platform::StyleOf(edit);
  return (style & ES_MULTILINE) && !(style & (ES_AUTOHSCROLL | WS_HSCROLL));
}

EditView ReadEditView(HWND edit, int lineHeight) {
  // Through pointers: the packed answer is wrong past 65,535.
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EditView view{.firstVisible = Ask(edit, EM_GETFIRSTVISIBLELINE),
                .lineCount = Ask(edit, EM_GETLINECOUNT),
                .selectionStart = static_cast<int>(start),
                .selectionEnd = static_cast<int>(end),
                .selectionLine = Ask(edit, EM_LINEFROMCHAR, start),
                .lineHeight = lineHeight > 0 ? lineHeight : LineHeightOf(edit)};
  SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&view.format));
  return view;
}

int ParagraphEndLine(HWND edit, const EditView& view) {
  const int belowView = view.firstVisible + RowsInView(view);
  // Line by line rather than through the text, which can be long: a line that a paragraph ends on
  // is followed by the line break's two characters, a wrapped one by nothing.
  int start = Ask(edit, EM_LINEINDEX, Ask(edit, EM_LINEFROMCHAR, view.selectionEnd));
  for (int line = Ask(edit, EM_LINEFROMCHAR, view.selectionEnd); line < belowView; ++line) {
    if (line >= view.lineCount - 1) return view.lineCount - 1;
    const int next = Ask(edit, EM_LINEINDEX, line + 1);
    if (next - start > Ask(edit, EM_LINELENGTH, start)) return line;
    start = next;
  }
  return belowView;
}

RowSpan ChangedRows(const EditView& before, const EditView& after, int paragraphEndLine) {
  const int rows = RowsInView(after);
  if (before.firstVisible != after.firstVisible || !EqualRect(&before.format, &after.format) ||
      before.lineHeight != after.lineHeight) {
    return {0, rows};
  }
  // A deletion at the start of a line can take text from the end of the line above.
  const int top = std::min(before.selectionLine, after.selectionLine) - 1 - after.firstVisible;
  const int bottom =
      before.lineCount != after.lineCount ? rows : paragraphEndLine - after.firstVisible + 1;
  const RowSpan changed{std::clamp(top, 0, rows), std::clamp(bottom, 0, rows)};
  return changed.top < changed.bottom ? changed : RowSpan{};
}

RECT RowsRect(HWND edit, const EditView& view, RowSpan rows) {
  RECT part = platform::ClientRectOf(edit);
  const LONG client = part.bottom;
  if (rows.top > 0) part.top = std::min<LONG>(view.format.top + rows.top * view.lineHeight, client);
  const LONG bottom = view.format.top + rows.bottom * view.lineHeight;
  if (rows.bottom < RowsInView(view) && bottom < view.format.bottom) part.bottom = bottom;
  return part;
}

}  // namespace skin
