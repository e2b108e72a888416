// The painted frame of the program's windows, looked at and used from outside as a person would.
#include <colordlg.h>

#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/window.h"
#include "tests/e2e/program.h"
#include "tests/support/skin_fixture.h"
#include "tests/support/writer_chapter.h"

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

// Plays the user in the colour dialog that the program has opened.
void PickInColourDialog(const Program& program, COLORREF color) {
  const HWND dialog = program.WaitForWindow([](HWND window) {
    return platform::ClassNameOf(window) == "#32770" && IsWindowVisible(window);
  });
  ASSERT_TRUE(dialog);
  const int parts[] = {GetRValue(color), GetGValue(color), GetBValue(color)};
  const int fields[] = {COLOR_RED, COLOR_GREEN, COLOR_BLUE};
  for (int i = 0; i < 3; ++i) SetDlgItemInt(dialog, fields[i], parts[i], FALSE);
  PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
}

// The left end of the window's dark rim, in the title band, where no control lies.
POINT RimOf(HWND window) {
  POINT rim{0, 12};
  ClientToScreen(window, &rim);
  const RECT place = platform::WindowRectOf(window);
  return {rim.x - place.left, rim.y - place.top};
}

// Brings a window of the program to the front, as the user's click on it would.
void Raise(const Program& program, HWND window) {
  SetForegroundWindow(window);
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; }));
  program.Settle();
}

int DifferingPixels(const ScreenPixels& one, const ScreenPixels& other) {
  if (one.pixels.size() != other.pixels.size()) return static_cast<int>(one.pixels.size());
  int differing = 0;
  for (std::size_t i = 0; i < one.pixels.size(); ++i) differing += one.pixels[i] != other.pixels[i];
  return differing;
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
  Click(program.Control(kInfoButton));
  const HWND info = program.WaitForWindow(714, 515);
  program.Drop(program.Control(kBackgroundPanel), {program.Folder().PathOf("green.bmp")});
  EXPECT_TRUE(Shows(info, RimOf(info), Blend(kGreen, RGB(0, 0, 0), 180)));  // open beside it
  PostMessageW(info, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(info); }));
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

// The info window with its template editor, the find window and the look-up window, open together
// while the user picks a colour in the main window.
TEST_F(Skin, APickedColourChangesEveryOpenWindowAndStays) {
  program.Start();
  const HWND main = program.Main();
  Click(program.Control(kInfoButton));
  const HWND info = program.WaitForWindow(714, 515);
  ASSERT_TRUE(info);
  SaveScreenshot("info_picture", info);
  Click(info, {18, GetSystemMetrics(SM_CYMENU) / 2});  // its menu bar works under the skin
  program.ChooseInOpenMenu(0);
  const HWND editor = program.WaitForWindow(357, 280);
  ASSERT_TRUE(editor);
  SaveScreenshot("template_editor_picture", editor);
  Raise(program, main);
  Click(program.Control(kFindButton));
  const HWND find = program.WaitForWindow(452, 184);
  ASSERT_TRUE(find);
  SaveScreenshot("find_picture", find);
  Raise(program, main);
  Click(program.Control(kLookupButton));
  const HWND lookup = program.WaitForWindow(757, 414);
  ASSERT_TRUE(lookup);

  Raise(program, main);
  Click(program.Control(kSkinColorPicker));
  PickInColourDialog(program, kRose);
  const COLORREF darkRim = Blend(kRose, RGB(0, 0, 0), 180);
  // What lies on the main window takes the colour too.
  EXPECT_TRUE(Shows(program.Control(kChapterEditor), {300, 100}, kRose, 10));
  EXPECT_TRUE(Shows(program.Control(kBookTree), {60, 300}, kRose, 10));
  EXPECT_TRUE(Shows(program.Control(kTargetEdit), {40, 10}, kRose, 10));
  // Each window is looked at alone, since they lie over one another.
  for (const auto& [window, name] : {std::pair{editor, "template_editor_colour"},
                                     {lookup, "lookup_colour"},
                                     {find, "find_colour"},
                                     {info, "info_colour"},
                                     {main, "main_colour"}}) {
    for (const HWND other : {main, info, editor, find, lookup}) {
      if (other != window) ShowWindow(other, SW_HIDE);
    }
    program.Settle();
    EXPECT_TRUE(Shows(window, RimOf(window), darkRim)) << name;
    if (window == info) {
      EXPECT_TRUE(Shows(ControlAt(info, {232, 96}), {100, 100}, kRose, 10));  // its content box
    }
    program.SettleAndPaint();  // for the picture only: what the others uncovered paints later
    SaveScreenshot(name, window);
    for (const HWND other : {main, info, editor, find, lookup}) ShowWindow(other, SW_SHOWNA);
  }
  // The template editor has no owner, and would outlive the main window.
  PostMessageW(editor, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));
  EXPECT_EQ(program.Quit(), 0U);

  program.Start();
  EXPECT_TRUE(Shows(program.Main(), RimOf(program.Main()), darkRim));
  EXPECT_EQ(program.Quit(), 0U);
}

// Paints the window and every window in it magenta.
void Smear(HWND window) {
  const auto smear = [](HWND one, LPARAM) WINAPI -> BOOL {
    const platform::WindowDc dc(one, platform::WindowDc::Area::Whole);
    const RECT place = platform::WindowRectOf(one);
    const RECT whole{0, 0, platform::Width(place), platform::Height(place)};
    const platform::OwnedBrush magenta(CreateSolidBrush(RGB(255, 0, 255)));
    FillRect(dc.Get(), &whole, magenta.Get());
    return TRUE;
  };
  smear(window, 0);
  EnumChildWindows(window, smear, 0);
  GdiFlush();
}

// The whole window as the screen shows it, once the program has painted all it was asked to.
ScreenPixels LookOf(const Program& program, HWND window) {
  program.SettleAndPaint();
  const RECT place = platform::WindowRectOf(window);
  return GrabScreen(window, {0, 0, platform::Width(place), platform::Height(place)});
}

// What a window above leaves where the system keeps no copy of what lay under it, until the window
// has painted itself again.
void UncoverAsTheSystemWould(HWND window) {
  Smear(window);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

HWND FocusOf(HWND window) {
  GUITHREADINFO info{.cbSize = sizeof info};
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus
                                                                            : nullptr;
}

// Each time the window comes back the system asks it to paint itself, and those paints must bring
// back all that the skin painted first: the frame, the panels, the labels and the chapter, with the
// focus where it was.
TEST_F(Skin, TheWholeLookComesBackWheneverTheSystemAsksForIt) {
  program.AddBook("甲", {{"一", WriterChapter()}});
  program.Start();
  const HWND main = program.Main();
  const HWND tree = program.Control(kBookTree);
  program.OpenChapter(0);
  Click(tree, program.TreeRow(0));  // the focus where no caret blinks
  // Away from every control, on the bare background: the tree's hover frame goes.
  const COLORREF hotFrame = PixelOf(tree, {1, 100});
  MoveMouse(main, {600, 600});
  EXPECT_TRUE(WaitUntil([&] { return PixelOf(tree, {1, 100}) != hotFrame; }));
  const auto look = [&] { return LookOf(program, main); };
  const ScreenPixels first = look();
  SaveScreenshot("look_first", main);

  struct Case {
    const char* name;
    std::function<void()> goAndComeBack;
  };
  const Case cases[] = {
      {"uncovered", [&] { UncoverAsTheSystemWould(main); }},
      {"restored",
       [&] {
         Click(main, OnTitleButton(main, 2, true));
         EXPECT_TRUE(WaitUntil([&] { return IsIconic(main); }));
         ShowWindow(main, SW_RESTORE);
         EXPECT_TRUE(WaitUntil([&] { return !IsIconic(main); }));
       }},
      {"back_from_the_tray",
       [&] {
         Click(main, OnTitleButton(main, 3, true));
         program.Answer("是否缩小至托盘", IDOK);
         EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));
         program.SendTrayClick(WM_LBUTTONDBLCLK);
         program.WaitUntilShown(main);
       }},
  };
  for (const auto& [name, goAndComeBack] : cases) {
    goAndComeBack();
    MoveMouse(main, {600, 600});
    int differing = 0;
    // A title button that was under the mouse fades out meanwhile.
    EXPECT_TRUE(WaitUntil([&] { return (differing = DifferingPixels(first, look())) < 50; }))
        << name << ": " << differing << " pixels differ";
    SaveScreenshot(std::string("look_") + name, main);
    EXPECT_EQ(FocusOf(main), tree) << name;
  }
  EXPECT_EQ(program.Quit(), 0U);
}

// The cards and the find window, opened over the chapter.
TEST_F(Skin, TheOtherWindowsPaintTheirWholeLookAgainWhenAsked) {
  program.AddBook("甲", {{"一", WriterChapter()}});
  program.Start();
  program.OpenChapter(0);
  struct Case {
    const char* name;
    POINT button;
    SIZE size;
  };
  for (const auto& [name, button, size] :
       {Case{"info", kInfoButton, {714, 515}}, Case{"find", kFindButton, {452, 184}}}) {
    Raise(program, program.Main());
    Click(program.Control(button));
    const HWND window = program.WaitForWindow(size.cx, size.cy);
    ASSERT_TRUE(window) << name;
    MoveMouse(nullptr, {0, GetSystemMetrics(SM_CYSCREEN) - 1});
    ScreenPixels first;
    EXPECT_TRUE(WaitUntil([&] {
      ScreenPixels now = LookOf(program, window);
      const bool steady = now.pixels == first.pixels;
      first = std::move(now);
      return steady;
    })) << name;
    UncoverAsTheSystemWould(window);
    int differing = 0;
    EXPECT_TRUE(WaitUntil([&] {
      return (differing = DifferingPixels(first, LookOf(program, window))) < 50;
    })) << name
        << ": " << differing << " pixels differ";
    SaveScreenshot(std::string("look_") + name, window);
  }
  EXPECT_EQ(program.Quit(), 0U);
}

}  // namespace
}  // namespace test
