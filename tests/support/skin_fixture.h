// What the tests of the skin start from: a running skin with known settings, and windows to skin.
#pragma once

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "platform/bytes.h"
#include "platform/handle.h"
#include "skin/core/record_list.h"

namespace test {

inline constexpr COLORREF kThemeColor = RGB(40, 120, 200);

// Every test gets the skin as it is after start-up, in kThemeColor, and the mouse out of the way.
class SkinTest : public testing::Test {
 protected:
  SkinTest();
  ~SkinTest() override;
};

// A visible window without a frame, on top of all others.
platform::OwnedWindow MakeWindow(int width, int height, POINT at = {100, 100});
// A visible child in the skin's default font. It ends with its parent.
HWND MakeControl(HWND parent, const char* className, const std::string& text, DWORD style,
                 const RECT& place, DWORD extendedStyle = 0);

// The least that a window needs to own skinned controls: a record, a back buffer of one colour and
// the dispatch of WM_DRAWITEM.
class SkinHost {
 public:
  explicit SkinHost(int width = 300, int height = 200, COLORREF backdrop = kThemeColor);

  HWND Window() const { return window_.Get(); }
  skin::SkinWindowRecord& Record() const { return *skin::RecordOf(Window()); }
  HWND Add(const char* className, const std::string& text, DWORD style, const RECT& place) const {
    return MakeControl(Window(), className, text, style, place);
  }
  void Close() { window_.Reset(); }

 private:
  platform::OwnedWindow window_;
};

void FillSolid(HDC dc, const RECT& rect, COLORREF color);
// A PNG file of one colour.
platform::Bytes SolidPicture(int width, int height, COLORREF color);

// `over` laid on `under` at an alpha of 0 to 255.
COLORREF Blend(COLORREF under, COLORREF over, int alpha);
// No channel differs by more than the tolerance.
testing::AssertionResult IsNear(COLORREF actual, COLORREF expected, int tolerance = 3);
// Waits until the screen shows the colour at that point of the window.
testing::AssertionResult Shows(HWND window, POINT point, COLORREF expected, int tolerance = 3);

// The tooltip windows alive in this process.
int CountToolTips();

}  // namespace test
