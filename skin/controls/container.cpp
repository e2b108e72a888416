#include "skin/controls/container.h"

#include "platform/window.h"
#include "skin/controls/child_messages.h"
#include "skin/controls/container_painting.h"
#include "skin/controls/painting.h"
#include "skin/controls/passes.h"
#include "skin/core/background.h"
#include "skin/core/geometry.h"
#include "skin/core/skinned_control.h"

namespace skin {
namespace {

constexpr int kOpaque = 255;
constexpr int kDockMargin = 2;

bool IsGroupBoxButton(HWND window) {
  constexpr DWORD kGroupBoxBit = 0x4;  // which three-state boxes and plain radio buttons have too
  return GetWindowClassName(window) == WC_BUTTONA && (platform::StyleOf(window) & kGroupBoxBit);
}

void RepaintContainer(ContainerSkinRecord& container, HDC dc) {
  PaintContainer(container, dc);
  container.needsRepaint = false;
}

LRESULT OnPaint(ContainerSkinRecord& container) {
  const platform::PaintDc screen(container.window);
  if (container.needsRepaint) {
    RepaintContainer(container, screen.Get());
  } else {
    PaintContainer(container, GetDCExcludingChildren(container.window).Get());
    InvalidateTransparentChildren(container.window);
  }
  return 0;
}

// The previous procedure may do anything, so the container is looked up again after it.
LRESULT OnShown(HWND window, LPARAM reason) {
  PassOn(window, WM_SHOWWINDOW, TRUE, reason);
  if (const auto container = FindControl(window, &SkinWindowRecord::containers)) {
    RepaintContainer(*container, GetDCExcludingChildren(window).Get());
  }
  return 0;
}

void LayoutContainerDockedChildren(const ContainerSkinRecord& container) {
  const RECT client = platform::ClientRectOf(container.window);
  for (const auto& [child, top] : container.dockedChildren) {
    MoveWindow(child, kDockMargin, top, client.right - 2 * kDockMargin, client.bottom - top, TRUE);
  }
}

// For a container that the skin paints. None when the message is still to be passed on.
std::optional<LRESULT> HandlePainting(ContainerSkinRecord& container, UINT message, WPARAM wParam,
                                      LPARAM lParam) {
  switch (message) {
    case WM_PAINT: return OnPaint(container);
    case WM_ERASEBKGND: return EraseTransparently(wParam);
    case WM_SHOWWINDOW:
      if (wParam == TRUE) return OnShown(container.window, lParam);
      break;
    case WM_MOVE:
      if (container.fillAlpha != kOpaque) InvalidateRect(container.window, nullptr, FALSE);
      break;
    case WM_SETTEXT:  // a group box shows these changes at once, in the system's look
    case WM_ENABLE:
      if (container.isGroupBox) InvalidateRect(container.window, nullptr, FALSE);
      break;
  }
  return std::nullopt;
}

LRESULT CALLBACK ContainerSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto container = FindControl(window, &SkinWindowRecord::containers);
  if (!container) return PassOn(window, message, wParam, lParam);

  if (message == WM_SIZE) {
    container->needsRepaint = true;
    LayoutContainerDockedChildren(*container);
  }
  std::optional<LRESULT> answer = HandleChildMessage(*container.record, message, wParam, lParam);
  if (!answer && container->painted) answer = HandlePainting(*container, message, wParam, lParam);
  return answer ? *answer : PassOn(window, message, wParam, lParam);
}

}  // namespace

void SkinContainer(HWND window, bool paint, COLORREF fillColor, int fillAlpha, bool border) {
  const RecordPtr record = FindOwningRecord(window);
  if (!record) return;
  const bool isGroupBox = IsGroupBoxButton(window);
  const ContainerSkinRecord entry{
      .window = window,
      .fillColor = fillColor,
      .fillAlpha = LOBYTE(fillAlpha),
      .border = border,
      .needsRepaint = true,
      .isGroupBox = isGroupBox,
      .painted = paint,
      .font = isGroupBox ? WithDefaults(GetControlFont(window)) : FontSpec{}};
  if (!RegisterControl(*record, &SkinWindowRecord::containers, entry, ContainerSkinProc)) return;
  kPanelAboveProperty.Set(window, FindBackgroundPanelAncestor(window));
  NoteBackgroundChanged();
  RunControlPasses(*record, window);
}

void SetContainerAlpha(HWND window, int alpha) {
  const auto container = FindControl(window, &SkinWindowRecord::containers);
  if (!container || container->fillColor == 0) return;
  container->fillAlpha = LOBYTE(alpha);
  NoteBackgroundChanged();
  InvalidateRect(window, nullptr, FALSE);
}

HWND FindBackgroundPanelAncestor(HWND window) {
  HWND above = GetParent(window);
  while (above && !kIsBackgroundPanelProperty.Of(above)) above = GetParent(above);
  return above;
}

void InvalidateTransparentChildren(HWND window) {
  for (const HWND child : ChildrenOf(window)) {
    if (IsExTransparent(child)) InvalidateRect(child, nullptr, FALSE);
  }
}

}  // namespace skin
