// The window procedure of every window that WindowSkin has skinned.
#include <utility>

#include "platform/working_set.h"
#include "skin/controls/child_messages.h"
#include "skin/core/geometry.h"
#include "skin/core/module.h"
#include "skin/core/skinned_control.h"
#include "skin/windows/bottom_bar.h"
#include "skin/windows/frame_renderer.h"
#include "skin/windows/frame_sizing.h"
#include "skin/windows/title_button_fade.h"
#include "skin/windows/title_button_painter.h"
#include "skin/windows/title_buttons.h"
#include "skin/windows/title_text.h"
#include "skin/windows/window_skin.h"

namespace skin {
namespace {

LRESULT OnPaint(SkinWindowRecord& record) {
  const platform::PaintDc paint(record.window);
  if (record.isMinimized) return 0;
  if (NeedsRendering(record)) {
    RenderFrame(record, Present::Now);
  } else {
    PresentFrame(record, paint.Get());
  }
  return 0;
}

LRESULT OnEraseBackground(WPARAM dc) {
  SetBkMode(reinterpret_cast<HDC>(dc), TRANSPARENT);
  return TRUE;
}

void OnShowWindow(SkinWindowRecord& record, bool shown) {
  if (shown && !std::exchange(record.isMinimized, false)) RenderFrame(record, Present::Now);
}

void OnSize(SkinWindowRecord& record) {
  record.hoveredTitleButton = 0;
  record.fadeIn = {};
  if (!std::exchange(SkinFirstSizePending, false)) record.dirty = true;
  LayoutDockedChildren(record);
  // The region hides what a larger window has gained, so the system may ask for no paint itself.
  if (NeedsRendering(record)) InvalidateFrame(record.window);
}

void OnPositionChanged(SkinWindowRecord& record) {
  FollowMaximizedState(record);
  ArrangeTitleButtons(record);
  ArrangeBottomBar(record);
}

void OnSetText(SkinWindowRecord& record, LPARAM text) {
  if (record.hasTitleBar && record.showTitleText) RedrawTitleText(record, TextParameter(text));
}

void OnSystemCommand(SkinWindowRecord& record, WPARAM command) {
  switch (command) {
    case SC_MAXIMIZE: record.isMaximized = true; break;
    case SC_MINIMIZE: record.isMinimized = true; break;
    case SC_RESTORE: record.isMinimized = false; break;
    default: return;
  }
  record.dirty = true;
}

void OnMouseMove(SkinWindowRecord& record, POINT point, int& hotButton) {
  if (!record.hasTitleBar) return;
  hotButton = HoverTitleButtons(record, point);
  if (!record.isMaximized) UpdateResizeCursor(record, point);
}

void OnTimer(SkinWindowRecord& record, UINT_PTR timer) {
  if (timer == FadeTimerOf(record.window)) StepTitleButtonFades(record);
}

void OnPress(SkinWindowRecord& record, POINT point, int& hotButton) {
  record.fadeIn.button = 0;
  if (!record.hasTitleBar) return;
  if (!record.isMaximized && !record.isMinimized) BeginMoveOrResize(record, point);
  if (!RecordOf(record.window)) return;  // closed during the drag
  hotButton = HitTestTitleButton(record, point);
  DrawPressedTitleButton(record, hotButton);
}

void OnRelease(SkinWindowRecord& record, int hotButton) {
  if (record.hasTitleBar) RunTitleButtonAction(record, hotButton);
}

void OnDoubleClick(SkinWindowRecord& record, POINT point) {
  if (record.doubleClickMaximizes && point.y <= record.titleHeight) {
    RunTitleButtonAction(record, FindMaximizeButton(record));
  }
}

// A program in the background gives its memory back.
void OnActivateApplication(bool active) {
  if (!active) platform::ShrinkWorkingSet();
}

void OnDestroyed(HWND window) {
  ReleaseSkinWindow(window);
  KillTimer(window, FadeTimerOf(window));
}

}  // namespace

LRESULT WindowSkin::FrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const RecordPtr held = FrameRecordOf(window);  // valid even if a handler destroys the window
  if (!held) return PassOn(window, message, wParam, lParam);
  if (const auto answer = HandleChildMessage(*held, message, wParam, lParam)) return *answer;

  SkinWindowRecord& record = *held;
  const POINT point = PointParameter(lParam);
  switch (message) {
    case WM_PAINT: return OnPaint(record);
    case WM_ERASEBKGND: return OnEraseBackground(wParam);
    case WM_SHOWWINDOW: OnShowWindow(record, wParam == TRUE); break;
    case WM_SIZE: OnSize(record); break;
    case WM_WINDOWPOSCHANGED: OnPositionChanged(record); break;
    case WM_GETMINMAXINFO: LimitTrackSizes(record, *reinterpret_cast<MINMAXINFO*>(lParam)); break;
    case WM_SETTEXT: OnSetText(record, lParam); break;
    case WM_SYSCOMMAND: OnSystemCommand(record, wParam); break;
    case WM_QUERYOPEN: record.isMinimized = false; break;
    case WM_MOUSEMOVE: OnMouseMove(record, point, hotTitleButton_); break;
    case WM_MOUSELEAVE: LeaveTitleButtons(record); break;
    case WM_TIMER: OnTimer(record, wParam); break;
    case WM_LBUTTONDOWN: OnPress(record, point, hotTitleButton_); break;
    case WM_LBUTTONUP: OnRelease(record, hotTitleButton_); break;
    case WM_LBUTTONDBLCLK: OnDoubleClick(record, point); break;
    case WM_ACTIVATEAPP: OnActivateApplication(wParam != FALSE); break;
    case WM_NCDESTROY: OnDestroyed(window); break;
    case WM_QUIT: ShutdownGdiplus(SkinGdiplusToken); break;
  }
  return PassOn(window, message, wParam, lParam);
}

}  // namespace skin
