// What a skinned window looks like, read from the screen.
#include <algorithm>
#include <thread>

#include "platform/window.h"
#include "skin/core/drawing.h"
#include "skin/core/message_box.h"
#include "skin/core/module.h"
#include "tests/skin/windows/frame_fixture.h"
#include "tests/support/desktop.h"
#include "tests/support/scratch_folder.h"

namespace skin {
namespace {

using namespace test;
using Look = FrameFixture;

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr RECT kWholeFrame{0, 0, 400, 300};

// Counts afresh on each try, because a repaint may reach the screen only after the call that
// caused it. One pixel of exactly this colour is enough.
bool Gains(HWND window, const RECT& rect, COLORREF color) {
  return WaitUntil([&] { return CountPixels(window, rect, color) > 0; });
}

// The counterpart of Gains: the last pixel of the colour has to go, so a half-finished repaint
// does not pass.
bool Loses(HWND window, const RECT& rect, COLORREF color) {
  return WaitUntil([&] { return CountPixels(window, rect, color) == 0; });
}

TEST_F(Look, AColourThemeHasADarkAndALightRimAndNoMagenta) {
  const HWND window = ShowSkinned({.titleHighlight = true});
  EXPECT_EQ(PixelOf(window, {200, 25}), kThemeColor);
  // The highlight is brighter near the top edge, at row 3, than further down the title at row 15.
  // By row 25 it has run out and the plain theme colour is left.
  EXPECT_GT(GetRValue(PixelOf(window, {200, 3})), GetRValue(PixelOf(window, {200, 15})));
  // The outermost pixels of a 400 by 300 frame: column 0, column 399 and row 299. The light rim
  // lies one pixel further in, at column 1.
  for (const POINT rim : {POINT{0, 150}, {399, 150}, {200, 299}}) {
    EXPECT_TRUE(Shows(window, rim, Blend(kThemeColor, kBlack, 180)));
  }
  EXPECT_TRUE(Shows(window, {1, 150}, Blend(kThemeColor, kWhite, 180)));
  // The corner is cut out of the window, so its pixel has to match one that lies outside the
  // window. This needs the same colour behind both points.
  EXPECT_EQ(PixelOf(window, {0, 0}), PixelOf(window, {-5, -5}));  // the desktop
  EXPECT_EQ(CountPixels(window, kWholeFrame, kMagenta), 0);

  const HWND bare = ShowSkinned({.titleBar = false});
  // Without a title bar there is no rim at the sides either: rows 3 to 296 are plain over the full
  // width, 297 - 3 = 294 rows of 400 pixels.
  EXPECT_EQ(CountPixels(bare, {0, 3, 400, 297}, kThemeColor), 400 * 294);
}

TEST_F(Look, EachModePlacesThePicture) {
  using enum BackgroundMode;
  // The picture is 100 by 100, red in its left half and green in its right. Centred puts it at x
  // 150 to 250 and y 100 to 200, so (160, 110) is red, (240, 190) green and (140, 110) fill. The
  // mirrored strip runs outward from the middle, x 200, red first on both sides. At x 320, further
  // out than the picture is wide, it is still green, and below row 100 the fill begins.
  const struct {
    BackgroundMode mode;
    POINT red, green, fill;
  } cases[] = {
      {TopLeft, {20, 40}, {60, 40}, {150, 40}},
      {TopRight, {340, 40}, {380, 40}, {250, 40}},
      {Centred, {160, 110}, {240, 190}, {140, 110}},
      {MirroredStrip, {180, 60}, {120, 60}, {180, 110}},
      {MirroredStrip, {220, 60}, {320, 60}, {220, 110}},
  };
  const platform::Bytes picture = StripedPicture(100, 100, {kPureRed, kPureGreen});
  // One window serves all the cases, so each new theme also has to replace the look of the one
  // before it on a window that is already open.
  const HWND window = ShowSkinned();
  for (const auto& [mode, red, green, fill] : cases) {
    SCOPED_TRACE(static_cast<int>(mode));
    Skin().SetSkinTheme({.picture = picture, .themeColor = kThemeColor, .mode = mode});
    EXPECT_TRUE(Shows(window, red, kPureRed));
    EXPECT_TRUE(Shows(window, green, kPureGreen));
    EXPECT_TRUE(Shows(window, fill, kThemeColor));
  }
}

TEST_F(Look, OnlyTheFillShowsForWhatCannotBePlaced) {
  const HWND window = ShowSkinned();
  // Each of the three themes has another fill colour, so what the step before left on the screen
  // cannot pass for the new look. A picture of one pixel counts as no picture here.
  Skin().SetSkinTheme({.picture = SolidPicture(1, 1, kPureRed), .themeColor = kWhite});
  EXPECT_TRUE(Shows(window, {200, 150}, kWhite));
  Skin().SetSkinTheme({.picture = platform::AsBytes("no picture"), .themeColor = kPureGreen});
  EXPECT_TRUE(Shows(window, {200, 10}, kPureGreen));
  // The picture is good and as large as the window, so it is the mode alone that keeps it from
  // being shown.
  Skin().SetSkinTheme({.picture = SolidPicture(400, 300, kPureRed),
                       .themeColor = kThemeColor,
                       .mode = static_cast<BackgroundMode>(7)});
  EXPECT_TRUE(Shows(window, {200, 150}, kThemeColor));
}

TEST_F(Look, AStretchedPictureFollowsTheSizeAndAWindowsOwnWinsOverTheThemes) {
  const HWND window = ShowSkinned();
  // The stripes are stretched over the window: at 400 wide, red ends and green begins at x 200. If
  // the theme's white picture won, it would cover the point at (300, 200).
  ASSERT_TRUE(Skin().SetWindowBackground(window, StripedPicture(40, 40, {kPureRed, kPureGreen}),
                                         BackgroundMode::Stretched));
  Skin().SetSkinTheme({.picture = SolidPicture(400, 300, kWhite)});
  EXPECT_TRUE(Shows(window, {300, 200}, kPureGreen));
  SkinFirstSizePending = true;  // the first size of all leaves the window as it was
  // At 800 wide the border between the stripes moves from x 200 to x 400, so the point at x 300
  // turns from green to red. The flags make the call ignore the zero position and the null window.
  SetWindowPos(window, nullptr, 0, 0, 800, 500, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_TRUE(Shows(window, {300, 200}, kPureRed));
  EXPECT_TRUE(Shows(window, {700, 450}, kPureGreen));
}

TEST_F(Look, TheThemeSetsItsColoursByWhatIsGiven) {
  const ScratchFolder folder;
  folder.Write("green.bmp", platform::AsText(SolidPicture(8, 8, kPureGreen)));
  const platform::Bytes red = SolidPicture(8, 8, kPureRed);
  // A theme colour worked out from the picture is read back with its top byte set: red,
  // 0x000000FF, becomes 0xFF0000FF. A colour given outright comes back as it was.
  constexpr COLORREF kMean = 0xFF000000;
  // The order of the steps matters, since each starts from the state that the last one left. A
  // theme with neither picture nor colour keeps both, and an accent that is to follow the theme
  // then stays at 0. A colour alone drops the picture and takes the accent with it. In the last
  // step both a file and bytes are given, and the green file wins over the red bytes.
  const struct {
    Theme theme;
    COLORREF color, accent;
    bool hasPicture;
  } steps[] = {
      {{.picture = red, .accentColor = 0}, kMean | kPureRed, 0, true},
      {{.accentColor = kAccentFollowsTheme}, kMean | kPureRed, 0, true},
      {{}, kMean | kPureRed, kDefaultAccentColor, true},
      {{.themeColor = kWhite, .accentColor = kAccentFollowsTheme}, kWhite, kWhite, false},
      {{folder.PathOf("green.bmp"), red}, kMean | kPureGreen, kDefaultAccentColor, true},
  };
  for (const auto& [theme, color, accent, hasPicture] : steps) {
    Skin().SetSkinTheme(theme);
    EXPECT_EQ(Skin().GetThemeColor(), color);
    EXPECT_EQ(SkinAccentColor, accent);
    EXPECT_EQ(!SkinBackgroundPicture().IsEmpty(), hasPicture);
  }
}

TEST_F(Look, ANewThemeReachesNestedControlsAndWindowsThatWereAway) {
  const HWND window = MakeFrame();
  // The edit is a grandchild of the window, so a new theme has to pass through the group box to
  // reach it.
  const HWND group = MakeControl(window, "Button", "", BS_GROUPBOX, {20, 40, 300, 200});
  const HWND edit = MakeControl(group, "Edit", "", ES_MULTILINE, {20, 20, 200, 120});
  Skin().SkinWindow(window);
  Skin().SkinContainer(group);
  Show(window);
  const HWND minimized = ShowSkinned({}, WS_MINIMIZEBOX);
  const HWND hidden = ShowSkinned();
  SendClick(minimized, OnButton(minimized, 1));
  // Without a window that is really minimized, the check after the restore would prove nothing, so
  // the test ends here if the click failed.
  ASSERT_TRUE(IsIconic(minimized));
  ShowWindow(hidden, SW_HIDE);

  // The theme changes while two of the windows have nothing on the screen to repaint. They have to
  // show it when they come back, with no further call to the skin.
  Skin().SetSkinTheme({.themeColor = kPureGreen});
  ShowWindow(minimized, SW_RESTORE);
  ShowWindow(hidden, SW_SHOW);
  for (const HWND each : {edit, minimized, hidden}) {
    EXPECT_TRUE(Shows(each, CentreOf(each), kPureGreen));
  }
}

TEST_F(Look, AMessageBoxOnAnotherThreadTakesANewThemeAndStaysABox) {
  // The box holds its thread until it is closed, and the jthread joins when the test ends. The
  // close message at the end is therefore needed, and a failed check must not return early, or the
  // join would wait for ever.
  const std::jthread other([] { ShowSkinnedMessageBox(nullptr, "\n\n\n", MB_OK, "box"); });
  HWND box = nullptr;
  // Looks the box up again on each try and keeps the handle for the checks below. Until the box
  // exists the handle is null, which counts as not visible.
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(box = FindWindowA(nullptr, "box")); }));
  const auto tinted = [](COLORREF theme) { return Blend(theme, kWhite, 100); };
  EXPECT_TRUE(Shows(box, {3, 40}, tinted(kThemeColor)));
  Skin().SetSkinTheme({.themeColor = kPureRed});
  EXPECT_TRUE(Shows(box, {3, 40}, tinted(kPureRed)));
  // A new theme must not give the box the title cache of a frame.
  EXPECT_FALSE(RecordOf(box)->titleCacheDC);
  PostMessageW(box, WM_CLOSE, 0, 0);
}

TEST_F(Look, UnderAMenuBarTheWholeFrameShowsAndControlsLineUpWithIt) {
  const HMENU menu = CreateMenu();
  AppendMenuA(menu, MF_STRING, 1, "格式");
  const HWND window = MakeFrame(0, menu);
  const HWND group = MakeControl(window, "Button", "", BS_GROUPBOX, {200, 40, 390, 200});
  MakeControl(group, "Edit", "", ES_MULTILINE, {20, 20, 100, 120});
  MakeControl(window, "Edit", "", ES_MULTILINE, {20, 60, 100, 160});
  Skin().SetSkinTheme({.picture = SolidPicture(400, 100, kPureRed), .themeColor = kThemeColor});
  Skin().SkinWindow(window);
  Skin().SkinContainer(group);
  Show(window);

  // The window has no borders, so whatever its client area lacks of the 300 rows is the menu bar.
  const int menuHeight = 300 - platform::ClientRectOf(window).bottom;
  ASSERT_GT(menuHeight, 0);
  // The picture is 100 high and starts under the menu bar, so its last row is menuHeight + 99. The
  // same two rows are read at all four places: a control that placed the picture by its own corner
  // would show the edge at another height.
  for (const int x : {10, 60, 260, 350}) {  // the frame, an edit, a nested edit, the group box
    EXPECT_TRUE(Shows(window, {x, menuHeight + 98}, kPureRed)) << x;
    EXPECT_TRUE(Shows(window, {x, menuHeight + 100}, kThemeColor)) << x;
  }
  EXPECT_EQ(PixelOf(window, {200, 297}), kThemeColor);
  // The dark rim stays on the last row of the whole window and matches the one at the left side.
  EXPECT_EQ(PixelOf(window, {200, 299}), PixelOf(window, {0, 250}));
  EXPECT_EQ(PixelOf(window, {200, menuHeight / 2}), GetSysColor(COLOR_MENU));
  SaveScreenshot("frame_under_menu", window);
}

TEST_F(Look, TheTitleIsInItsTextColourInsideItsShadow) {
  const HWND window = ShowSkinned();
  ASSERT_TRUE(Skin().SetTitleTextStyle(window, {.textColor = kPureRed, .shadowColor = kPureGreen}));
  SetWindowTextA(window, "第一章 夜雨");
  constexpr RECT kTitle{28, 3, 355, 25};
  EXPECT_TRUE(Gains(window, kTitle, kPureRed)) << "no letter is in the text colour";
  // The shadow is laid on faintly, so it only leans towards its colour.
  const auto greenish = [](COLORREF pixel) {
    // Green has to lead the stronger of the other two by more than 40: (100, 180, 120) passes, as
    // 180 > 160, and (100, 150, 120) does not. The sum is an int, so it cannot wrap round at 255.
    return GetGValue(pixel) > std::max(GetRValue(pixel), GetBValue(pixel)) + 40;
  };
  EXPECT_TRUE(WaitUntil([&] { return CountPixels(window, kTitle, greenish) > 20; }))
      << "no shadow is in the shadow colour";
}

TEST_F(Look, ALongTitleKeepsToOneLineAndLeavesNoRemains) {
  const HWND window = ShowSkinned();
  ASSERT_TRUE(Skin().SetTitleTextStyle(window, {.textColor = kPureRed, .shadowColor = kPureRed}));
  constexpr RECT kText{28, 3, 355, 60};
  std::string title;
  while (title.size() < 400) title += "第一章 ";
  SetWindowTextA(window, title.c_str());
  // Letters near the right end show that the title fills its line. The next two checks show that
  // it neither wraps into the 35 rows below nor runs under the buttons from x 359 on.
  EXPECT_TRUE(Gains(window, {300, 8, 350, 24}, kPureRed));
  EXPECT_EQ(CountPixels(window, {3, 25, 397, 60}, kThemeColor), 394 * 35);
  EXPECT_EQ(CountPixels(window, {359, 0, 400, 25}, kPureRed), 0);

  // A null text empties the title. The window is then invalidated without erasing, so the repaint
  // itself has to cover the old letters: all 355 - 28 = 327 by 60 - 3 = 57 pixels must be plain
  // again.
  SendMessageW(window, WM_SETTEXT, 0, 0);
  InvalidateRect(window, nullptr, FALSE);
  EXPECT_TRUE(WaitUntil([&] { return CountPixels(window, kText, kThemeColor) == 327 * 57; }));
}

TEST_F(Look, TitleButtonsTakeNewPicturesAndSinkWhenPressed) {
  const HWND window = ShowSkinned({}, kBothBoxes);
  const platform::Bytes red = SolidPicture(26, 18, kPureRed);
  const platform::Bytes green = SolidPicture(26, 18, kPureGreen);
  const COLORREF plain = PixelOf(window, {OnButton(window, 1).x, 3});
  ASSERT_TRUE(Skin().SetTitleButtonPictures(window, {.maximize = red, .restore = green}));
  EXPECT_TRUE(Shows(window, OnButton(window, 2), kPureRed));
  // No picture was given for the first button, so it has to look as it did before.
  EXPECT_EQ(PixelOf(window, {OnButton(window, 1).x, 3}), plain);

  // The button goes down and is not let go, so the pressed look stays for as long as the test
  // waits. It shows as a darker pixel near the button's top.
  SendMouse(window, WM_LBUTTONDOWN, OnButton(window, 1));
  EXPECT_TRUE(WaitUntil([&] {
    return GetBValue(PixelOf(window, {OnButton(window, 1).x, 3})) < GetBValue(kThemeColor);
  }));
  // The click maximizes the window, which swaps the red picture for the one for restoring. The
  // button's place is asked for again afterwards, as it moves with the window's width.
  SendClick(window, OnButton(window, 2));
  EXPECT_TRUE(Shows(window, OnButton(window, 2), kPureGreen));
}

TEST_F(Look, TheBottomBarShowsItsItemsAndRedrawsOneAlone) {
  const HWND window = ShowSkinned(
      {.bottomBarHeight = 24, .bottomBarItems = {{100, "■■■", {}, kPureRed}, {kRestOfBar}}});
  constexpr RECT kFirst{3, 272, 103, 296};
  constexpr RECT kSecond{103, 272, 397, 296};
  EXPECT_TRUE(Gains(window, kFirst, kPureRed));
  // The area reaches one row above and one below the 24 rows of the bar. Those two rows alone have
  // the theme colour, so the bar covers its whole width, even where the second item is still
  // empty.
  EXPECT_EQ(CountPixels(window, {3, 271, 397, 297}, kThemeColor), 394 * 2);

  const platform::Bytes green = SolidPicture(16, 16, kPureGreen);
  ASSERT_TRUE(Skin().SetBottomBarItem(window, 2, {"■■■", green, kWhite}));
  EXPECT_TRUE(Gains(window, kSecond, kWhite));
  // The picture starts 2 pixels into the item, at 103 + 2, and is centred in the height: 272 + (24
  // - 16) / 2 = 276.
  EXPECT_EQ(CountPixels(window, {105, 276, 121, 292}, kPureGreen), 16 * 16);

  ASSERT_TRUE(Skin().SetBottomBarTextStyle(window, {}));
  ASSERT_TRUE(Skin().SetBottomBarItem(window, 1, {"■"}));
  // Without a colour of its own the text takes the opposite of the theme colour. White minus a
  // colour never borrows between the channels: (10, 20, 30) gives (245, 235, 225).
  EXPECT_TRUE(Gains(window, kFirst, kWhite - kThemeColor));
  EXPECT_TRUE(Loses(window, kFirst, kPureRed));
  ASSERT_TRUE(Skin().SetBottomBarTextStyle(window, {.halo = true, .haloTextColor = kMagenta}));
  ASSERT_TRUE(Skin().SetBottomBarItem(window, 2, {"■■■"}));
  EXPECT_TRUE(Gains(window, kSecond, kMagenta));
  // Items count from 1 and there are two, so 0 and 3 are the nearest numbers to be refused.
  EXPECT_FALSE(Skin().SetBottomBarItem(window, 0, {}));
  EXPECT_FALSE(Skin().SetBottomBarItem(window, 3, {}));
  SaveScreenshot("frame_bottom_bar", window);

  SetWindowPos(window, nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);
  // The bar has moved down with the window's edge to rows 372 to 395. The second item was last set
  // without a picture and still shows its green one, and it has grown to fill the wider bar.
  EXPECT_TRUE(Shows(window, {110, 380}, kPureGreen));
  EXPECT_NE(PixelOf(window, {490, 375}), kThemeColor);
}

TEST_F(Look, SingleControlsTakePicturesColoursAndFills) {
  const HWND window = MakeFrame();
  const HWND pushed = MakeControl(window, "Button", "", 0, {10, 40, 110, 80});
  const HWND group = MakeControl(window, "Button", "", BS_GROUPBOX, {10, 100, 110, 200});
  const HWND list = MakeControl(window, "Static", "", SS_WHITERECT, {120, 100, 220, 200});
  const HWND combo = MakeControl(window, "ComboBox", "", CBS_DROPDOWN, {230, 100, 330, 200});
  Skin().SkinWindow(window);
  // Made after the window was skinned, so the call for the icon button has to take in a control
  // that the window did not have then.
  const HWND late = MakeControl(window, "Button", "", 0, {120, 40, 220, 80});
  SetWindowTextA(late, "■■");
  const platform::Bytes green = SolidPicture(16, 16, kPureGreen);
  ASSERT_TRUE(Skin().SkinPictureButton(pushed, {.normal = green, .toolTipText = "一"}));
  // Kept to compare after the second call, which must reuse the tool tip's window and not make
  // another.
  const HWND toolTip = RecordOf(window)->buttons[0].toolTip.GetHwnd();
  ASSERT_TRUE(Skin().SkinPictureButton(pushed, {.normal = green, .toolTipText = "二"}));
  ASSERT_TRUE(Skin().SkinIconButton(late, {.picture = green, .iconLayout = 1}));
  Skin().SetControlTextColor(late, kPureRed);
  Skin().SetControlTextColor(combo, kPureRed);
  Skin().SkinContainer(group, {.fillColor = kWhite});
  // The static control fills itself with the system's window colour. With that as the key colour,
  // the frame behind shows in its place.
  Skin().SkinTransparentControl(list, {.keyColor = GetSysColor(COLOR_WINDOW)});
  Show(window);

  EXPECT_TRUE(toolTip && RecordOf(window)->buttons[0].toolTip.GetHwnd() == toolTip);
  EXPECT_TRUE(Gains(pushed, {0, 0, 100, 40}, kPureGreen));
  EXPECT_TRUE(Gains(late, {0, 0, 100, 40}, kPureGreen));
  EXPECT_TRUE(Gains(late, {0, 0, 100, 40}, kPureRed));
  // The text of a drop-down combo box is drawn by an edit control inside it, so the colour has to
  // be handed on to that child.
  EXPECT_EQ(kTextColorProperty.Of(FindWindowExA(combo, nullptr, "Edit", nullptr)), kPureRed);
  EXPECT_TRUE(Shows(list, {50, 50}, kThemeColor));
  EXPECT_TRUE(Shows(group, {50, 50}, kWhite));
  Skin().SetContainerAlpha(group, 0);
  EXPECT_TRUE(Shows(group, {50, 50}, kThemeColor));
}

}  // namespace
}  // namespace skin
