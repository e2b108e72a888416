// Where windows lie in relation to each other, and their children.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/handle.h"

namespace skin {

// The low half is never negative, the high half has a sign.
constexpr int LoWord(LONG_PTR value) { return static_cast<int>(value & 0xFFFF); }
constexpr int HiWord(LONG_PTR value) { return static_cast<int>(value) >> 16; }
// The position in a mouse message. Both halves have a sign.
constexpr POINT PointParameter(LPARAM lParam) {
  return {static_cast<short>(LoWord(lParam)), HiWord(lParam)};
}

std::string GetWindowClassName(HWND window);
std::string GetWindowTextStr(HWND window);
bool IsExTransparent(HWND window);
void AddStyle(HWND window, DWORD style);

// The direct children in Z order, all or those of one class.
std::vector<HWND> ChildrenOf(HWND parent, const char* className = nullptr);
void InvalidateVisibleChildren(HWND window);

// The window's whole area in its own window coordinates: 0, 0, width, height.
RECT WholeRectOf(HWND window);
// The client area in window coordinates, taking opposite borders as equal and scroll bars as 17
// pixels thick.
RECT GetClientRectInWindow(HWND window);

// A window's rectangle, measured from the corner of another window's rectangle.
RECT RectRelativeTo(HWND reference, HWND window);
RECT RectRelativeToRoot(HWND window);
// These two give the empty rectangle for a window that has a record of its own.
RECT GetRectInParentWindow(HWND window);
RECT GetRectInParentClient(HWND window);

// Cuts the visible children, but for the see-through ones, out of the clip of a client DC.
void ExcludeChildren(HWND window, HDC clientDc);

// A borrowed DC that spares the window's visible children.
class DcExcludingChildren : public platform::WindowDc {
 public:
  // Over the whole window, see-through children are spared as well.
  DcExcludingChildren(HWND window, Area area);
};

inline DcExcludingChildren GetDCExcludingChildren(HWND window) {
  return {window, platform::WindowDc::Area::Client};
}

inline DcExcludingChildren GetWindowDCExcludingChildren(HWND window) {
  return {window, platform::WindowDc::Area::Whole};
}

}  // namespace skin
