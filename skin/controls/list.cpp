/*
 * Gives list-like controls a painted frame and, for the kinds that can be see-through, lays their
 * items over the skin's background. ListSkinProc receives their messages: it keeps the frame's hot
 * and focused state in the control's record, and either answers a paint message itself or lets the
 * control paint. Controls also draw or scroll outside WM_PAINT, which spoils the background, so
 * several messages invalidate the window to have the whole picture made again.
 */
#include "skin/controls/list.h"

#include "platform/window.h"
#include "skin/controls/combo_box.h"
#include "skin/controls/control_brush.h"
#include "skin/controls/control_frame.h"
#include "skin/controls/matte.h"
#include "skin/controls/painting.h"
#include "skin/core/geometry.h"
#include "skin/core/settings.h"
#include "skin/core/skinned_control.h"

namespace skin {
namespace {

using List = SkinnedControl<ListSkinRecord>;

constexpr BorderAlphas kBorder{.accent = 200, .rest = 90};

bool HasBorderStyle(HWND window) {
  constexpr DWORD kEdges = WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME;
  return (platform::StyleOf(window) & WS_BORDER) || (GetWindowLongW(window, GWL_EXSTYLE) & kEdges);
}

void PaintListFrame(const List& list) {
  if (list->kind != ListKind::DropList && HasBorderStyle(list->window)) {
    PaintControlFrame(list->window, list->frame, kBorder);
  }
}

// The frame is repainted at once, since a change of hover or focus need not bring a WM_NCPAINT.
void SetFrameState(const List& list, bool ControlFrame::*state, bool on) {
  list->frame.*state = on;
  PaintListFrame(list);
}

// A tree that was given the key colour goes on needing the skin, whatever the setting is now.
bool IsSeeThrough(const List& list) {
  switch (list->kind) {
    case ListKind::TreeView:
      return SkinTransparentControls || TreeView_GetBkColor(list->window) == kKeyColor;
    case ListKind::ListBox:
    case ListKind::ListView: return SkinTransparentControls;
    default: return false;
  }
}

// The background goes into the picture first, then the control's own painting is blended over it.
// PaintSeeThrough runs the callback twice with different key colours. A tree fills its background
// with a colour of its own, so it must be given the key before each painting; the last one is
// kKeyColor, which leaves the tree with the colour that IsSeeThrough looks for.
MemoryDc DrawOverBackground(const List& list) {
  const HWND window = list->window;
  const bool isTree = list->kind == ListKind::TreeView;
  const RECT client = platform::ClientRectOf(window);
  MemoryDc picture = MakeMemoryDC(client.right, client.bottom);
  PaintVeiledClientArea(*list.record, window, picture.Get());
  PaintSeeThrough(picture.Get(), [&](HDC dc, COLORREF key) {
    if (isTree) PassOn(window, TVM_SETBKCOLOR, 0, key);
    PassOn(window, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
  });
  return picture;
}

// Always the whole client area: scrolling drags the background along with the items.
LRESULT PaintOverBackground(const List& list, HDC givenDc) {
  const HWND window = list->window;
  const ListKind kind = list->kind;
  const MemoryDc picture = DrawOverBackground(list);
  // A caller that brings its own DC only wants the picture, so the window's update region is left
  // as it is.
  if (givenDc) {
    CopyPicture(picture.Get(), givenDc);
    return 0;
  }
  const platform::PaintDc validated(window);  // only now, as setting a tree's colour invalidates it
  // The DC from BeginPaint is clipped to the update region, too small for a picture that replaces
  // the whole client area, so another one is used.
  CopyPicture(picture.Get(), GetDCExcludingChildren(window).Get());
  if (kind == ListKind::ListView) InvalidateVisibleChildren(window);
  return 0;
}

// These controls go on painting their own fields. The background is laid while they erase, and the
// DC is left with the skin's text colour and a transparent text background for what they draw
// next.
LRESULT EraseBehindFields(const List& list, WPARAM wParam) {
  const auto dc = reinterpret_cast<HDC>(wParam);
  PaintVeiledClientArea(*list.record, list->window, dc);
  SetTextColor(dc, kTextColorProperty.Of(list->window));
  return EraseTransparently(wParam);
}

// A list box redraws single items outside WM_PAINT, where the skin cannot lay the background.
bool MayRedrawItems(UINT message, WPARAM wParam) {
  switch (message) {
    case LB_SETCURSEL:
    case LB_SETSEL:
    case LB_SELECTSTRING:
    case LB_SELITEMRANGE:
    case LB_SELITEMRANGEEX:
    case LB_SETCARETINDEX:
    case LB_SETTOPINDEX:
    case WM_LBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SETFOCUS:
    case WM_KILLFOCUS: return true;
    case WM_MOUSEMOVE: return (wParam & MK_LBUTTON) != 0;
    default: return false;
  }
}

void InvalidateIfSeeThrough(HWND window, bool erase) {
  if (SkinTransparentControls) InvalidateRect(window, nullptr, erase);
}

void OnMouseMove(const List& list) {
  if (TrackHover(list, HoverFamily::List)) SetFrameState(list, &ControlFrame::hot, true);
}

void OnMouseLeave(const List& list) {
  EndHover(list);
  SetFrameState(list, &ControlFrame::hot, false);
}

// Letting go of any key clears the flag, not just an arrow.
void OnKeyUp(const List& list) {
  ReleaseCapture();
  list->arrowKeyDown = false;
}

LRESULT CALLBACK ListSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const List list = FindControl(window, &SkinWindowRecord::lists);
  if (!list) return PassOn(window, message, wParam, lParam);

  const ListKind kind = list->kind;
  switch (message) {
    case WM_MOUSEMOVE: OnMouseMove(list); break;
    case WM_MOUSELEAVE: OnMouseLeave(list); break;
    case WM_SETFOCUS: SetFrameState(list, &ControlFrame::focused, true); break;
    case WM_KILLFOCUS: SetFrameState(list, &ControlFrame::focused, false); break;
    // The four arrow keys have consecutive codes, from VK_LEFT to VK_DOWN. The flag is or-ed in,
    // so pressing Shift while an arrow is held does not clear it.
    case WM_KEYDOWN: list->arrowKeyDown |= wParam >= VK_LEFT && wParam <= VK_DOWN; break;
    case WM_KEYUP: OnKeyUp(list); break;
    case WM_MOVE:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_MOUSEWHEEL: InvalidateIfSeeThrough(window, true); break;
    case platform::kAskForUnitMessage:  // comes with every notification, such as a new selection
      if (list->arrowKeyDown) InvalidateIfSeeThrough(window, false);
      break;
    case WM_NCPAINT: PaintListFrame(list); return PaintScrollBars(window);
    case WM_ERASEBKGND:
      if (IsSeeThrough(list)) return EraseTransparently(wParam);
      if (SkinTransparentControls && kind == ListKind::Fields) {
        return EraseBehindFields(list, wParam);
      }
      break;
    // Returning here keeps the message from the control, which has already painted into the
    // picture by way of PassOn. Otherwise it paints itself as usual.
    case WM_PAINT:
      PaintListFrame(list);
      if (IsSeeThrough(list)) return PaintOverBackground(list, reinterpret_cast<HDC>(wParam));
      break;
  }
  // The control handles the message first, so that the repaint asked for below covers whatever it
  // drew directly. Asking earlier could let that drawing land on top of the new picture.
  const LRESULT result = PassOn(window, message, wParam, lParam);
  if (kind == ListKind::ListBox && MayRedrawItems(message, wParam)) {
    InvalidateIfSeeThrough(window, false);
  }
  return result;
}

void SkinList(SkinWindowRecord& record, HWND window, ListKind kind) {
  RegisterControl(record, &SkinWindowRecord::lists, {.window = window, .kind = kind}, ListSkinProc);
}

// Only a simple combo box has its list as a child.
void SkinDropList(SkinWindowRecord& record, HWND combo) {
  const HWND list = FindWindowExA(combo, nullptr, kDropListClass, nullptr);
  if (list && !(platform::StyleOf(list) & LBS_OWNERDRAWFIXED)) {
    SkinList(record, list, ListKind::DropList);
  }
}

}  // namespace

void SkinListControls(SkinWindowRecord& record, HWND parent) {
  for (const HWND box : ChildrenToSkin(parent, WC_LISTBOXA)) {
    // Owner-drawn boxes get a kind of their own, which IsSeeThrough turns down: they have the
    // frame but keep their own painting.
    SkinList(record, box,
             IsOwnerDrawListBox(box) ? ListKind::OwnerDrawnListBox : ListKind::ListBox);
  }
  for (const HWND combo : ChildrenToSkin(parent, WC_COMBOBOXA)) SkinDropList(record, combo);
  for (const HWND view : ChildrenToSkin(parent, WC_LISTVIEWA)) {
    // Without this, each item's text would be drawn on a filled box that hides the background.
    if (SkinTransparentControls) SendMessageW(view, LVM_SETTEXTBKCOLOR, 0, CLR_NONE);
    SkinList(record, view, ListKind::ListView);
  }
  for (const HWND tree : ChildrenToSkin(parent, WC_TREEVIEWA)) {
    if (SkinTransparentControls) SendMessageW(tree, TVM_SETBKCOLOR, 0, kKeyColor);
    SkinList(record, tree, ListKind::TreeView);
  }
  for (const char* className : {WC_IPADDRESSA, DATETIMEPICK_CLASSA}) {
    for (const HWND each : ChildrenToSkin(parent, className)) {
      SkinList(record, each, ListKind::Fields);
    }
  }
}

bool IsOwnerDrawListBox(HWND window) {
  return GetWindowClassName(window) == WC_LISTBOXA &&
         (platform::StyleOf(window) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE));
}

}  // namespace skin
