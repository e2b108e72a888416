#include "skin/controls/child_messages.h"

#include <commctrl.h>

#include <string>

#include "skin/controls/control_brush.h"
#include "skin/controls/edit.h"
#include "skin/controls/list.h"
#include "skin/core/buttons.h"
#include "skin/core/geometry.h"
#include "skin/core/settings.h"

namespace skin {
namespace {

bool ChildrenAreSeeThrough() { return SkinChildControls && SkinTransparentControls; }

// Null leaves the answer to the parent's own procedure.
HBRUSH BrushFor(SkinWindowRecord& record, UINT message, HWND control, HDC dc) {
  if (!ChildrenAreSeeThrough()) return nullptr;
  switch (message) {
    case WM_CTLCOLOREDIT:
      if (GetWindowClassName(GetParent(control)) == WC_COMBOBOXA) return nullptr;
      [[fallthrough]];
    case WM_CTLCOLORSTATIC:  // also a read-only or disabled edit
      // An edit that the skin has paint over its background needs nothing filled in. The pattern
      // would cost it a copy of the whole background for every paint.
      if (IsPaintingOverBackground(control)) return HandOutNoFill(control, dc);
      return HandOutVeiledBrush(record, control, dc);
    case WM_CTLCOLORLISTBOX:
      if (GetWindowClassName(control) != WC_LISTBOXA || IsOwnerDrawListBox(control)) return nullptr;
      return HandOutHollowBrush(control, dc);
    default: return HandOutHollowBrush(control, dc);
  }
}

bool ContentMayHaveMoved(const std::string& className, int code) {
  if (className == WC_EDITA) {
    return code == EN_VSCROLL || code == EN_HSCROLL;
  }
  if (className == WC_LISTBOXA) return code == LBN_SELCHANGE || code == LBN_SELCANCEL;
  if (className == WC_COMBOBOXA) return code == CBN_KILLFOCUS || code == CBN_SELCHANGE;
  return false;
}

void RepaintOnExpansion(const NMHDR* notice) {
  if (!notice) return;
  switch (notice->code) {
    case TVN_ITEMEXPANDINGA:
    case TVN_ITEMEXPANDINGW:
    case TVN_ITEMEXPANDEDA:
    case TVN_ITEMEXPANDEDW: InvalidateRect(notice->hwndFrom, nullptr, TRUE); break;
  }
}

}  // namespace

void RepaintOnCommand(HWND control, WPARAM command) {
  if (!control || !ChildrenAreSeeThrough()) return;
  const std::string className = GetWindowClassName(control);
  const int code = HIWORD(command);
  if (className == WC_EDITA && (code == EN_CHANGE || code == EN_UPDATE)) {
    RepaintEditedText(control, code);
  } else if (ContentMayHaveMoved(className, code)) {
    InvalidateRect(control, nullptr, TRUE);
  }
}

std::optional<LRESULT> HandleChildMessage(SkinWindowRecord& record, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
  const auto control = reinterpret_cast<HWND>(lParam);
  switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      if (const HBRUSH brush = BrushFor(record, message, control, reinterpret_cast<HDC>(wParam))) {
        return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_COMMAND: RepaintOnCommand(control, wParam); break;
    case WM_NOTIFY: RepaintOnExpansion(reinterpret_cast<const NMHDR*>(lParam)); break;
    case WM_DRAWITEM: DispatchOwnerDrawButton(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam)); break;
  }
  return std::nullopt;
}

}  // namespace skin
