#include "skin/core/geometry.h"

#include "platform/window.h"
#include "skin/core/record_list.h"

namespace skin {
namespace {

using platform::Height;
using platform::Width;

constexpr int kScrollBarThickness = 17;

RECT WindowRectFrom(POINT origin, HWND window) {
  RECT rect = platform::WindowRectOf(window);
  OffsetRect(&rect, -origin.x, -origin.y);
  return rect;
}

void Exclude(HDC dc, const RECT& rect) {
  ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
}

// Rounds down, which division does not do below zero.
int Half(int value) { return value >> 1; }

}  // namespace

std::string GetWindowClassName(HWND window) { return platform::ClassNameOf(window); }

std::string GetWindowTextStr(HWND window) { return platform::TextOf(window); }

bool IsExTransparent(HWND window) {
  return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0;
}

void AddStyle(HWND window, DWORD style) {
  SetWindowLongW(window, GWL_STYLE, static_cast<LONG>(platform::StyleOf(window) | style));
}

std::vector<HWND> ChildrenOf(HWND parent, const char* className) {
  std::vector<HWND> children;
  if (!parent) return children;  // null would stand for the desktop
  for (HWND child = nullptr; (child = FindWindowExA(parent, child, className, nullptr));) {
    children.push_back(child);
  }
  return children;
}

void InvalidateVisibleChildren(HWND window) {
  for (const HWND child : ChildrenOf(window)) {
    if (IsWindowVisible(child)) InvalidateRect(child, nullptr, TRUE);
  }
}

RECT WholeRectOf(HWND window) {
  const RECT rect = platform::WindowRectOf(window);
  return {0, 0, Width(rect), Height(rect)};
}

RECT GetClientRectInWindow(HWND window) {
  const RECT whole = platform::WindowRectOf(window);
  RECT client = platform::ClientRectOf(window);
  const DWORD style = platform::StyleOf(window);
  const int barWidth = style & WS_VSCROLL ? kScrollBarThickness : 0;
  const int barHeight = style & WS_HSCROLL ? kScrollBarThickness : 0;
  OffsetRect(&client, Half(Width(whole) - Width(client) - barWidth),
             Half(Height(whole) - Height(client) - barHeight));
  return client;
}

RECT RectRelativeTo(HWND reference, HWND window) {
  const RECT around = platform::WindowRectOf(reference);
  return WindowRectFrom({around.left, around.top}, window);
}

RECT RectRelativeToRoot(HWND window) {
  return RectRelativeTo(GetAncestor(window, GA_ROOT), window);
}

RECT GetRectInParentWindow(HWND window) {
  return FindSkinRecord(window) != 0 ? RECT{} : RectRelativeTo(GetParent(window), window);
}

RECT GetRectInParentClient(HWND window) {
  if (FindSkinRecord(window) != 0) return {};
  POINT origin{};
  ClientToScreen(GetParent(window), &origin);
  return WindowRectFrom(origin, window);
}

void ExcludeChildren(HWND window, HDC clientDc) {
  for (const HWND child : ChildrenOf(window)) {
    if (IsWindowVisible(child) && !IsExTransparent(child)) {
      Exclude(clientDc, GetRectInParentClient(child));
    }
  }
}

DcExcludingChildren::DcExcludingChildren(HWND window, Area area) : WindowDc(window, area) {
  if (area == Area::Client) {
    ExcludeChildren(window, Get());
    return;
  }
  for (const HWND child : ChildrenOf(window)) {
    if (IsWindowVisible(child)) Exclude(Get(), GetRectInParentWindow(child));
  }
}

}  // namespace skin
