#include "skin/controls/edit.h"

#include <utility>

#include "platform/window.h"
#include "skin/controls/control_brush.h"
#include "skin/controls/control_frame.h"
#include "skin/controls/edit_lines.h"
#include "skin/controls/painting.h"
#include "skin/core/geometry.h"
#include "skin/core/settings.h"
#include "skin/core/skinned_control.h"

namespace skin {
namespace {

using Edit = SkinnedControl<EditSkinRecord>;

constexpr BorderAlphas kBorder{.accent = 180, .rest = 80};

void PaintEditFrame(const Edit& edit) { PaintControlFrame(edit->window, edit->frame, kBorder); }

void Invalidate(const Edit& edit) { InvalidateRect(edit->window, nullptr, TRUE); }

void InvalidateIfSeeThrough(const Edit& edit) {
  if (SkinTransparentControls) Invalidate(edit);
}

// An edit with scroll bars is repainted when it scrolls. One without may scroll on any input.
void OnInput(const Edit& edit) {
  if (!HasScrollBars(edit->window)) InvalidateIfSeeThrough(edit);
}

void OnKillFocus(const Edit& edit) {
  edit->frame.focused = false;
  if (GetWindowClassName(GetParent(edit->window)) == WC_COMBOBOXA) {
    edit->frame.hot = false;
    PaintEditFrame(edit);
  } else {
    Invalidate(edit);
  }
}

void OnMouseMove(const Edit& edit) {
  if (TrackHover(edit, HoverFamily::Edit)) {
    edit->frame.hot = true;
    PaintEditFrame(edit);
  }
  if (edit->leftButtonDown && !HasScrollBars(edit->window)) Invalidate(edit);
}

void OnMouseLeave(const Edit& edit) {
  EndHover(edit);
  edit->frame.hot = false;
  PaintEditFrame(edit);
}

LRESULT OnEraseBackground(const Edit& edit, WPARAM dc) {
  if (!edit->painting) PaintVeiledClientArea(*edit.record, edit->window, reinterpret_cast<HDC>(dc));
  return EraseTransparently(dc);
}

HDC BufferOf(const Edit& edit) {
  const RECT client = platform::ClientRectOf(edit->window);
  const SIZE size = SizeOf(edit->buffer.Get());
  if (size.cx != client.right || size.cy != client.bottom) {
    edit->buffer = MakeMemoryDC(client.right, client.bottom);
  }
  return edit->buffer.Get();
}

// Background and text reach the screen together; erasing there first would make the text blink.
LRESULT PaintOverBackground(const Edit& edit) {
  const HWND window = edit->window;
  edit->painting = true;
  const platform::PaintDc screen(window);
  // A paint message can come with nothing to paint, as when a window is asked to finish painting.
  if (IsRectEmpty(&screen.Dirty())) {
    edit->painting = false;
    return 0;
  }
  if (const HDC buffer = BufferOf(edit)) {
    const RECT& dirty = screen.Dirty();
    SaveDC(buffer);
    IntersectClipRect(buffer, dirty.left, dirty.top, dirty.right, dirty.bottom);
    PaintVeiledClientArea(*edit.record, window, buffer);
    PassOn(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(buffer), PRF_CLIENT);
    RestoreDC(buffer, -1);
    CopyPicture(buffer, screen.Get());
  }
  if (const Edit still = FindControl(window, &SkinWindowRecord::edits)) {
    still->painting = false;
  }
  return 0;
}

// Where the text changes at the selection or beside it, so that the lines it moves can be told. An
// undo can change it anywhere.
bool ChangesTextAtSelection(UINT message, WPARAM wParam) {
  constexpr WPARAM kUndoCharacter = 0x1A;  // Ctrl+Z
  switch (message) {
    case WM_CHAR: return wParam != kUndoCharacter;
    case WM_KEYDOWN: return wParam == VK_DELETE || wParam == VK_INSERT;  // Shift: cut, paste
    case WM_IME_CHAR:
    case WM_IME_COMPOSITION:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case EM_REPLACESEL: return true;
    default: return false;
  }
}

LRESULT PassOnChange(const Edit& edit, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = edit->window;
  if (edit->beforeChange || !SkinTransparentControls || !SkinChildControls ||
      !CanTellChangedLines(window)) {
    return PassOn(window, message, wParam, lParam);
  }
  edit->beforeChange = ReadEditView(window);
  const LRESULT result = PassOn(window, message, wParam, lParam);
  if (const Edit still = FindControl(window, &SkinWindowRecord::edits)) {
    if (std::exchange(still->updateUnanswered, false)) Invalidate(still);
    still->beforeChange.reset();
  }
  return result;
}

LRESULT CALLBACK EditSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const Edit edit = FindControl(window, &SkinWindowRecord::edits);
  if (!edit) return PassOn(window, message, wParam, lParam);

  switch (message) {
    case WM_DESTROY: ReleaseControlBrush(*edit.record, window); break;
    case WM_NCDESTROY: ForgetControl(edit); break;
    case WM_SETFOCUS: edit->frame.focused = true; break;
    case WM_KILLFOCUS: OnKillFocus(edit); break;
    case WM_MOUSEMOVE: OnMouseMove(edit); break;
    case WM_MOUSELEAVE: OnMouseLeave(edit); break;
    case WM_LBUTTONUP: edit->leftButtonDown = false; break;
    case WM_LBUTTONDOWN: edit->leftButtonDown = true; [[fallthrough]];
    case WM_KEYDOWN: OnInput(edit); break;
    case WM_MOVE:
    case WM_HSCROLL:
    case WM_VSCROLL: InvalidateIfSeeThrough(edit); break;
    case WM_NCPAINT: PaintEditFrame(edit); return PaintScrollBars(window);
    case WM_ERASEBKGND:
      if (SkinTransparentControls) return OnEraseBackground(edit, wParam);
      break;
    case WM_PAINT:
      PaintEditFrame(edit);
      if (SkinTransparentControls && wParam == 0) return PaintOverBackground(edit);
      break;
  }
  if (ChangesTextAtSelection(message, wParam)) return PassOnChange(edit, message, wParam, lParam);
  return PassOn(window, message, wParam, lParam);
}

}  // namespace

void SkinEdit(SkinWindowRecord& record, HWND edit) {
  // An edit made again, as a new alignment needs, can have the focus already.
  if (RegisterControl(record, &SkinWindowRecord::edits,
                      {.window = edit, .frame = {.focused = GetFocus() == edit}}, EditSkinProc)) {
    kTextColorProperty.Set(edit, RGB(0, 0, 0));
  }
}

bool IsPaintingOverBackground(HWND window) {
  const Edit edit = FindControl(window, &SkinWindowRecord::edits);
  return edit && edit->painting;
}

void RepaintEditedText(HWND window, int notification) {
  const Edit edit = FindControl(window, &SkinWindowRecord::edits);
  if (!edit || !edit->beforeChange) {
    InvalidateRect(window, nullptr, TRUE);
    return;
  }
  // The change is told once the control has laid out its lines and moved its caret.
  edit->updateUnanswered = notification == EN_UPDATE;
  if (edit->updateUnanswered) return;
  const EditView after = ReadEditView(window, edit->beforeChange->lineHeight);  // same font
  const RowSpan rows = ChangedRows(*edit->beforeChange, after, ParagraphEndLine(window, after));
  if (rows.top < rows.bottom) {
    const RECT part = RowsRect(window, after, rows);
    InvalidateRect(window, &part, TRUE);
  }
  edit->beforeChange = after;
}

}  // namespace skin
