/*
 * Gives a frame that draws its own edges the moving, sizing and maximising of an ordinary window.
 * A press is classified by DragStartedAt and handed by BeginMoveOrResize to the system's own move
 * or size loop. LimitTrackSizes answers the system's question about allowed sizes from the record,
 * and FollowMaximizedState keeps the record's isMaximized in step with the window's real place, on
 * which those limits depend. LayoutDockedChildren fits the docked children to the client area.
 */
#include "skin/windows/frame_sizing.h"

#include "platform/window.h"
#include "skin/windows/title_buttons.h"

namespace skin {
namespace {

using platform::Height;
using platform::Width;

constexpr int kCornerSize = 10;
constexpr SIZE kSmallestWindow{200, 150};
constexpr int kDockMargin = 2;

// Corners are tested before edges, since they reach further in and overlap them. In a client area
// of 400 by 300, the point 395, 8 is within 10 of both the right and the top and gives
// WMSZ_TOPRIGHT.
int EdgeAt(POINT point, const RECT& client) {
  const bool nearLeft = point.x <= kCornerSize;
  const bool nearRight = point.x >= client.right - kCornerSize;
  const bool nearTop = point.y <= kCornerSize;
  const bool nearBottom = point.y >= client.bottom - kCornerSize;
  if (nearTop && (nearLeft || nearRight)) return nearLeft ? WMSZ_TOPLEFT : WMSZ_TOPRIGHT;
  if (nearBottom && (nearLeft || nearRight)) return nearLeft ? WMSZ_BOTTOMLEFT : WMSZ_BOTTOMRIGHT;
  if (point.x <= kBorderWidth) return WMSZ_LEFT;
  if (point.x >= client.right - kBorderWidth) return WMSZ_RIGHT;
  if (point.y <= kBorderWidth) return WMSZ_TOP;
  if (point.y >= client.bottom - kBorderWidth) return WMSZ_BOTTOM;
  return kNoDrag;
}

void ShowSizeCursor(int edge) {
  const auto show = [](LPCSTR cursor) { SetCursor(LoadCursorA(nullptr, cursor)); };
  if (edge == WMSZ_LEFT || edge == WMSZ_RIGHT) show(IDC_SIZEWE);
  if (edge == WMSZ_TOP || edge == WMSZ_BOTTOM) show(IDC_SIZENS);
  if (edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMRIGHT) show(IDC_SIZENWSE);
  if (edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMLEFT) show(IDC_SIZENESW);
}

// The rows above the buttons belong to the window's edge.
bool IsOnTitleButtons(const SkinWindowRecord& record, POINT point) {
  return IsInTitleButtonStrip(record, point) && point.x >= record.stripX && point.y >= kBorderWidth;
}

MONITORINFO MonitorOf(HWND window) {
  // GetMonitorInfoW needs the structure's size filled in beforehand. The nearest monitor is asked
  // for, so a window that lies off all screens still gets one.
  MONITORINFO monitor{sizeof monitor};
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor;
}

bool HaveSameSize(const RECT& a, const RECT& b) {
  return Width(a) == Width(b) && Height(a) == Height(b);
}

}  // namespace

// The order decides: title buttons come before any drag, and in a window that a double click does
// not maximise, the whole title moves it, even at its top edge. Elsewhere an edge or corner wins,
// and the rest of the title moves the window.
int DragStartedAt(const SkinWindowRecord& record, POINT point, const RECT& client) {
  if (!record.hasTitleBar || IsOnTitleButtons(record, point)) return kNoDrag;
  const bool inTitle = point.y <= record.titleHeight;
  if (inTitle && !record.doubleClickMaximizes) return kDragToMove;
  const int edge = EdgeAt(point, client);
  return edge == kNoDrag && inTitle ? kDragToMove : edge;
}

void BeginMoveOrResize(SkinWindowRecord& record, POINT point) {
  const int drag = DragStartedAt(record, point, platform::ClientRectOf(record.window));
  if (drag == kNoDrag) return;
  // The system's loops measure the drag from here.
  ClientToScreen(record.window, &point);
  const LPARAM start = MAKELPARAM(point.x, point.y);
  if (drag == kDragToMove) {
    SendMessageW(record.window, WM_NCLBUTTONDOWN, HTCAPTION, start);
    return;
  }
  // Set before the message is sent, because the sizing loop runs inside SendMessageW and the
  // window is painted during it.
  record.dirty = true;
  ShowSizeCursor(drag);
  // The system reads the edge from the low four bits of the command, and `drag` is already a WMSZ
  // value: SC_SIZE, 0xF000, plus WMSZ_RIGHT, 2, gives 0xF002.
  SendMessageW(record.window, WM_SYSCOMMAND, SC_SIZE + drag, start);
}

void UpdateResizeCursor(const SkinWindowRecord& record, POINT point) {
  if (!record.doubleClickMaximizes) return;
  ShowSizeCursor(EdgeAt(point, platform::ClientRectOf(record.window)));
}

void SetDefaultTrackSizes(SkinWindowRecord& record) {
  record.minTrackWidth = kSmallestWindow.cx;
  record.minTrackHeight = kSmallestWindow.cy;
  record.maxTrackWidth = GetSystemMetrics(SM_CXSCREEN);
  record.maxTrackHeight = GetSystemMetrics(SM_CYSCREEN);
}

void LimitTrackSizes(const SkinWindowRecord& record, MINMAXINFO& limits) {
  limits.ptMinTrackSize = {record.minTrackWidth, record.minTrackHeight};
  limits.ptMaxTrackSize = {record.maxTrackWidth, record.maxTrackHeight};
  // A maximised window is held to the work area, which leaves the taskbar visible. This replaces
  // the record's own maximum.
  if (!record.isMaximized) return;
  const MONITORINFO monitor = MonitorOf(record.window);
  const RECT& work = monitor.rcWork;
  limits.ptMaxTrackSize = {Width(work), Height(work)};
  // The position is relative to the monitor, not to the desktop: a work area starting at 1980 on a
  // monitor that starts at 1920 gives 60.
  limits.ptMaxPosition = {work.left - monitor.rcMonitor.left, work.top - monitor.rcMonitor.top};
}

void FollowMaximizedState(SkinWindowRecord& record) {
  const HWND window = record.window;
  if (IsIconic(window)) return;
  const MONITORINFO monitor = MonitorOf(window);
  const RECT& work = monitor.rcWork;
  const RECT rect = platform::WindowRectOf(window);
  const bool fillsScreen = FindMaximizeButton(record) > 0 && HaveSameSize(rect, monitor.rcMonitor);
  const bool fillsWorkArea = EqualRect(&rect, &work);

  // On a 1920 by 1080 monitor with a taskbar 40 high at the bottom, a window with a maximise
  // button that fills the monitor counts as maximised and is shrunk below to 1920 by 1040. It no
  // longer fills the screen then, so the remembered state together with fillsWorkArea keeps it
  // maximised. Merely having the work area's rectangle does not start that state.
  record.isMaximized = IsZoomed(window) || fillsScreen || (record.isMaximized && fillsWorkArea);
  // isMaximized is stored before this because SetWindowPos sends its size messages before it
  // returns. Where the work area is the whole monitor there is nothing to shrink.
  if (fillsScreen && !HaveSameSize(rect, work)) {
    SetWindowPos(window, nullptr, work.left, work.top, Width(work), Height(work),
                 SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
  }
}

void LayoutDockedChildren(const SkinWindowRecord& record) {
  const RECT client = platform::ClientRectOf(record.window);
  const int bottom = client.bottom - record.bottomBarHeight - kBorderWidth;
  for (const auto& [window, top] : record.dockedChildren) {
    // Each child keeps its own top and stretches down to the bottom bar; a client area 400 wide
    // makes it 396 wide, 2 in from either side.
    MoveWindow(window, kDockMargin, top, client.right - 2 * kDockMargin, bottom - top, TRUE);
  }
}

}  // namespace skin
