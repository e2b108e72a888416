// A fresh skin for each test, and borderless windows like the application's to put it on.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "skin/windows/window_skin.h"
#include "tests/support/skin_fixture.h"

namespace test {

inline constexpr COLORREF kPureRed = RGB(255, 0, 0);
inline constexpr COLORREF kPureGreen = RGB(0, 255, 0);
inline constexpr DWORD kBothBoxes = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// A BMP file of upright stripes that share its width equally.
platform::Bytes StripedPicture(int width, int height, std::initializer_list<COLORREF> stripes);

// The pixels of the screen in a rectangle of the window, in its window coordinates, that pass the
// test, or that have exactly this colour.
int CountPixels(HWND window, const RECT& rect, const std::function<bool(COLORREF)>& test);
int CountPixels(HWND window, const RECT& rect, COLORREF color);

// The threads alive in this process, so that a test can wait for one that it started to end.
int CountThreads();

class FrameFixture : public SkinTest {
 protected:
  FrameFixture();
  ~FrameFixture() override;

  static skin::WindowSkin& Skin() { return skin::GlobalWindowSkin(); }

  // 400 by 300, hidden and not yet skinned.
  HWND MakeFrame(DWORD style = 0, HMENU menu = nullptr);
  static void Show(HWND window);
  HWND ShowSkinned(const skin::FrameOptions& options = {}, DWORD style = 0);

  // The middle of a title button, by its 1-based position.
  static POINT OnButton(HWND window, int position);
  static void SendMouse(HWND window, UINT message, POINT point);
  static void SendClick(HWND window, POINT point);

 private:
  std::vector<platform::OwnedWindow> windows_;
};

}  // namespace test
