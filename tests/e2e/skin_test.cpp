// The painted frame of the program's windows, looked at and used from outside as a person would.
#include <string>

#include <gtest/gtest.h>

#include "platform/window.h"
#include "tests/e2e/program.h"
#include "tests/support/skin_fixture.h"

namespace test {
namespace {

constexpr COLORREF kRose = RGB(200, 60, 60);
constexpr int kCloseWidth = 38;
constexpr int kButtonWidth = 26;

// The middle of a title button, by its 1-based position from the left of the strip.
POINT OnTitleButton(HWND window, int position, bool menuButton) {
  const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
  const int others =
      (menuButton ? 1 : 0) + (style & WS_MINIMIZEBOX ? 1 : 0) + (style & WS_MAXIMIZEBOX ? 1 : 0);
  const int strip = others * kButtonWidth + kCloseWidth + others + 3;
  const int left = platform::ClientRectOf(window).right + 1 - strip;
  return {left + 27 * position - 13, 10};
}

HWND VisibleToolTip(const Program& program) {
  return program.FindWindowOfClass("tooltips_class32");
}

// Drags with the left button, in small steps as a hand would. The points are on the screen.
void Drag(POINT from, POINT to) {
  constexpr int kSteps = 10;
  MoveMouse(nullptr, from);
  MouseDown();
  for (int step = 1; step <= kSteps; ++step) {
    Pump(20);
    MoveMouse(nullptr,
              {from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
  }
  Pump(20);
  MouseUp();
}

class Skin : public testing::Test {
 protected:
  void UseColour(COLORREF color) const {
    program.Folder().Write(
        "配置\\color.ini",
        "[第几次]\r\n次数=1\r\n[a]\r\na1=1\r\n[color]\r\ncolor1=" + std::to_string(color) + "\r\n");
  }

  Program program;
};

TEST_F(Skin, UnderAColourTheFrameTakesItAndItsTitleButtonsGlowTellAndAct) {
  UseColour(kRose);
  program.Start();
  const HWND main = program.Main();
  const int height = platform::ClientRectOf(main).bottom;
  EXPECT_TRUE(Shows(main, {0, height / 2}, Blend(kRose, RGB(0, 0, 0), 180)));
  EXPECT_TRUE(Shows(main, {1, height / 2}, Blend(kRose, RGB(255, 255, 255), 180)));
  SaveScreenshot("main_window_colour", main);

  // The menu button, first of three: it glows under the mouse and names itself.
  const POINT menu = OnTitleButton(main, 1, true);
  const COLORREF plain = PixelOf(main, {menu.x - 8, 3});
  MoveMouse(main, menu);
  EXPECT_TRUE(WaitUntil([&] { return PixelOf(main, {menu.x - 8, 3}) != plain; }));
  EXPECT_TRUE(WaitUntil([&] { return VisibleToolTip(program) != nullptr; }));
  SaveScreenshot("title_button_glow", main);
  MoveMouse(main, {300, 200});
  EXPECT_TRUE(WaitUntil([&] { return PixelOf(main, {menu.x - 8, 3}) == plain; }));
  Click(main, menu);
  const HWND popup =
      program.WaitForWindow([](HWND w) { return platform::ClassNameOf(w) == "#32768"; });
  Press({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(popup); }));

  Click(main, OnTitleButton(main, 2, true));
  EXPECT_TRUE(WaitUntil([&] { return IsIconic(main); }));
  ShowWindow(main, SW_RESTORE);
  EXPECT_TRUE(WaitUntil([&] { return !IsIconic(main); }));
  program.Settle();
  EXPECT_TRUE(Shows(main, {0, height / 2}, Blend(kRose, RGB(0, 0, 0), 180)));
  Click(main, OnTitleButton(main, 3, true));
  program.Answer("是否缩小至托盘", IDCANCEL);
  EXPECT_EQ(program.WaitForExit(), 0U);
}

TEST_F(Skin, TheLookUpWindowMaximisesRestoresAndResizesOverTheBuiltInPicture) {
  program.Start();
  SaveScreenshot("main_window_picture", program.Main());
  Click(program.Control(kLookupButton));
  const HWND lookup = program.WaitForWindow(757, 414);
  ASSERT_TRUE(lookup);
  SaveScreenshot("lookup_picture", lookup);
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const RECT normal = platform::WindowRectOf(lookup);

  const auto isAt = [&](const RECT& place) {
    return WaitUntil([&] {
      const RECT now = platform::WindowRectOf(lookup);
      return EqualRect(&now, &place) != FALSE;
    });
  };
  Click(lookup, OnTitleButton(lookup, 2, false));
  EXPECT_TRUE(isAt(work));
  program.Settle();
  SaveScreenshot("lookup_maximized", lookup);
  DoubleClick(lookup, {300, 10});
  EXPECT_TRUE(isAt(normal));
  program.Settle();

  // The bottom right corner, pulled out.
  const POINT corner{normal.right - 2, normal.bottom - 2};
  Drag(corner, {corner.x + 60, corner.y + 40});
  EXPECT_TRUE(WaitUntil([&] {
    const RECT now = platform::WindowRectOf(lookup);
    return platform::Width(now) == platform::Width(normal) + 60 &&
           platform::Height(now) == platform::Height(normal) + 40;
  }));
  program.Settle();
  SaveScreenshot("lookup_resized", lookup);
  EXPECT_EQ(program.Quit(), 0U);
}

TEST_F(Skin, ADroppedPictureBecomesTheLookOfTheWindowsAndStays) {
  constexpr COLORREF kGreen = RGB(0, 160, 60);
  program.Folder().Write("green.bmp", platform::AsText(SolidPicture(400, 300, kGreen)));
  constexpr POINT kRim{1, 30};
  const COLORREF lightRim = Blend(kGreen, RGB(255, 255, 255), 180);
  program.Start();
  program.Drop(program.Control(kBackgroundPanel), {program.Folder().PathOf("green.bmp")});
  EXPECT_TRUE(Shows(program.Main(), kRim, lightRim));
  // What lies on the window takes the new background too.
  EXPECT_TRUE(Shows(program.Control(kChapterEditor), {300, 100}, kGreen, 10));
  EXPECT_TRUE(Shows(program.Control(kNoteEditor), {100, 60}, kGreen, 10));
  EXPECT_TRUE(Shows(program.Control(kBackgroundPanel), {60, 55}, kGreen, 10));
  SaveScreenshot("dropped_picture", program.Main());
  EXPECT_EQ(program.Quit(), 0U);

  program.Start();
  EXPECT_TRUE(Shows(program.Main(), kRim, lightRim));
  Click(program.Control(kLookupButton));
  const HWND lookup = program.WaitForWindow(757, 414);
  EXPECT_TRUE(Shows(lookup, kRim, lightRim));
  EXPECT_EQ(program.Quit(), 0U);
}

}  // namespace
}  // namespace test
