// What an image panel paints on a skinned window, and what it does with its items, its mouse and
// its animation, read from the screen.
#include "skin/windows/image_panel.h"

#include <optional>
#include <string>

#include "platform/window.h"
#include "skin/core/drawing.h"
#include "skin/core/properties.h"
#include "skin/core/text_drawing.h"
#include "tests/skin/windows/frame_fixture.h"
#include "tests/support/desktop.h"

namespace skin {
namespace {

using namespace test;

constexpr COLORREF kPureBlue = RGB(0, 0, 255);
constexpr RECT kPanelPlace{50, 50, 250, 150};  // 200 by 100 in the frame

// Two frames of 16 by 16, red and then green, each for 30 ms, played for ever.
constexpr std::uint8_t kRedGreenGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x10, 0x00, 0x10, 0x00, 0x81, 0x00, 0x00, 0xFF, 0x00, 0x00,
    0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xFF, 0x0B, 0x4E, 0x45, 0x54, 0x53,
    0x43, 0x41, 0x50, 0x45, 0x32, 0x2E, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x00,
    0x03, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x10, 0x00, 0x00, 0x08, 0x1D,
    0x00, 0x01, 0x08, 0x1C, 0x48, 0xB0, 0xA0, 0xC1, 0x83, 0x08, 0x13, 0x2A, 0x5C, 0xC8, 0xB0, 0xA1,
    0xC3, 0x87, 0x10, 0x23, 0x4A, 0x9C, 0x48, 0xB1, 0xA2, 0xC5, 0x81, 0x01, 0x01, 0x00, 0x21, 0xF9,
    0x04, 0x00, 0x03, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x10, 0x00, 0x81,
    0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x1D, 0x00, 0x01,
    0x08, 0x1C, 0x48, 0xB0, 0xA0, 0xC1, 0x83, 0x08, 0x13, 0x2A, 0x5C, 0xC8, 0xB0, 0xA1, 0xC3, 0x87,
    0x10, 0x23, 0x4A, 0x9C, 0x48, 0xB1, 0xA2, 0xC5, 0x81, 0x01, 0x01, 0x00, 0x3B,
};

// A drawing panel paints nothing of its own.
HWND MakeDrawingPanel(HWND parent, const RECT& place) {
  // A window class can be registered once under a name, so a static keeps the result for later
  // calls. A failure is then reported by each test that needs the class.
  static const bool kRegistered = [] {
    const WNDCLASSW panelClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = L"DrawingPanel"};
    return RegisterClassW(&panelClass) != 0;
  }();
  EXPECT_TRUE(kRegistered);
  // The style makes the panel visible, yet it appears on the screen only when its parent does. The
  // caller need not destroy it, since it goes with its parent.
  return CreateWindowExW(0, L"DrawingPanel", L"", WS_CHILD | WS_VISIBLE, place.left, place.top,
                         platform::Width(place), platform::Height(place), parent, nullptr, nullptr,
                         nullptr);
}

// Gives each test a frame that starts out hidden and unskinned. A test that needs nested children
// makes them first and then calls ShowFrame, while MakePanel does both for a single panel.
class Panel : public FrameFixture {
 protected:
  Panel() : frame_(MakeFrame()) {}

  // A bare drawing panel on the skinned frame, already shown.
  HWND MakePanel(const RECT& place = kPanelPlace) {
    const HWND panel = MakeDrawingPanel(frame_, place);
    ShowFrame();
    return panel;
  }
  void ShowFrame() {
    // The record exists once the frame is skinned, so further calls do nothing. They do not bring
    // back a frame that was hidden in the meantime either; that takes Show.
    if (RecordOf(frame_)) return;
    Skin().SkinWindow(frame_);
    Show(frame_);
  }
  HWND Frame() const { return frame_; }

 private:
  HWND frame_;
};

// Zero means that every pixel of the rectangle has the colour. The rectangle has to lie on the
// screen as a whole, as any pixel that is not counted there is taken for another colour.
int CountNot(HWND window, const RECT& rect, COLORREF color) {
  return platform::Width(rect) * platform::Height(rect) - CountPixels(window, rect, color);
}

// A point left of the window stands for none.
testing::AssertionResult ShowsUnlessNone(HWND window, POINT point, COLORREF color) {
  return point.x < 0 ? testing::AssertionSuccess() : Shows(window, point, color);
}

// Stricter than looking at one point: the whole rectangle has to be of the one colour, so remains
// of an earlier picture anywhere in it fail the check.
bool ShowsAlone(HWND window, const RECT& rect, COLORREF color) {
  return WaitUntil([&] { return CountNot(window, rect, color) == 0; });
}

TEST_F(Panel, BecomesTheBackgroundOfItsChildrenOnlyWhenItHasAny) {
  // The outer panel holds the inner one, which holds a button; the bare one holds nothing. So two
  // of the three should become containers, and the button two levels down should still be found.
  const HWND outer = MakeDrawingPanel(Frame(), {20, 40, 380, 240});
  const HWND inner = MakeDrawingPanel(outer, {20, 20, 200, 180});
  const HWND button = MakeControl(inner, "Button", "", 0, {10, 10, 60, 40});
  const HWND bare = MakeDrawingPanel(Frame(), {20, 245, 380, 255});
  ShowFrame();
  ImagePanel outerPanel, innerPanel, barePanel, late;
  outerPanel.Attach(outer);
  innerPanel.Attach(inner);
  barePanel.Attach(bare);
  EXPECT_TRUE(kIsBackgroundPanelProperty.Of(outer));
  EXPECT_TRUE(kIsBackgroundPanelProperty.Of(inner));
  EXPECT_FALSE(kIsBackgroundPanelProperty.Of(bare));
  EXPECT_EQ(kPanelAboveProperty.Of(inner), outer);
  // The frame is the outer panel's parent, but it is not a panel and so does not count as one
  // above it.
  EXPECT_EQ(kPanelAboveProperty.Of(outer), nullptr);
  EXPECT_EQ(RecordOf(Frame())->containers.size(), 2U);
  EXPECT_EQ(RecordOf(Frame())->buttons.size(), 1U);

  barePanel.Attach(outer);  // one window to an object
  late.Attach(outer);       // and one object to a window
  EXPECT_EQ(barePanel.GetHwnd(), bare);
  EXPECT_EQ(late.GetHwnd(), nullptr);
  // Handles what is still waiting to be painted, so that an update area found on the frame
  // afterwards can only come from the Refresh below.
  Pump();
  late.Refresh();  // with no window of its own, it must not repaint the whole desktop
  EXPECT_FALSE(GetUpdateRect(Frame(), nullptr, FALSE));
  // Nobody refreshed the inner panel, so its picture has to come about through attaching it alone.
  EXPECT_TRUE(WaitUntil([&] { return kPanelPictureProperty.Of(inner) != nullptr; }));
  EXPECT_TRUE(IsWindowVisible(button));
}

TEST_F(Panel, EachShapeCutsThePictureAndTheBackgroundShowsAround) {
  using enum PanelShape;
  ShowFrame();
  const platform::Bytes red = StripedPicture(100, 50, {kPureRed});
  const platform::Bytes dot = StripedPicture(1, 1, {kPureRed});
  // The points are for a panel of 200 by 100. The ellipse has its centre at (100, 50) and half
  // axes of 100 and 50: for (8, 8), 0.92² + 0.84² is about 1.55, more than 1 and so outside, while
  // (2, 50) gives 0.98² and lies inside. Unlike a window's background, a picture of one pixel is
  // stretched and shown. The separator is given a picture too and must not show it.
  const struct {
    PanelShape shape;
    platform::ByteView picture;
    POINT picturePoint;
    POINT backgroundPoint;
  } cases[] = {
      {Rectangle, red, {2, 2}, {-1, -1}},
      {RoundRectangle, red, {100, 1}, {0, 0}},
      {Ellipse, red, {100, 2}, {8, 8}},
      {Ellipse, red, {2, 50}, {199, 0}},
      {Rectangle, dot, {100, 50}, {-1, -1}},
      {Rectangle, platform::AsBytes("no picture"), {-1, -1}, {100, 50}},
      {static_cast<PanelShape>(9), red, {-1, -1}, {100, 50}},
      {HorizontalSeparator, red, {-1, -1}, {100, 20}},
  };
  // Each panel comes after the frame has been shown, and must still show its look.
  for (const auto& [shape, picture, picturePoint, backgroundPoint] : cases) {
    SCOPED_TRACE(static_cast<int>(shape));
    // Declared before the panel, so it is destroyed after it: the panel lets go of a living
    // window, and the next case starts with a new one in the same place.
    const platform::OwnedWindow window(MakeDrawingPanel(Frame(), kPanelPlace));
    ImagePanel panel;
    panel.Attach(window.Get(),
                 {.shape = shape, .picture = picture, .placement = PicturePlacement::Stretched});
    EXPECT_TRUE(ShowsUnlessNone(window.Get(), picturePoint, kPureRed));
    EXPECT_TRUE(ShowsUnlessNone(window.Get(), backgroundPoint, kThemeColor));
    if (shape == HorizontalSeparator) {
      // Its two lines lie in a band of four pixels through the middle.
      const auto others = [&](const RECT& rect) {
        return CountNot(window.Get(), rect, kThemeColor);
      };
      // The band has 4 rows of 200 pixels. At least one row's worth must differ from the
      // background, which leaves the colours of the lines open; above and below, nothing may
      // differ.
      EXPECT_TRUE(WaitUntil([&] { return others({0, 48, 200, 52}) >= 200; }));
      EXPECT_EQ(others({0, 0, 200, 48}), 0);
      EXPECT_EQ(others({0, 52, 200, 100}), 0);
    }
  }
}

TEST_F(Panel, APicturesPlacementDecidesWhereItLies) {
  using enum PicturePlacement;
  const HWND window = MakePanel();
  const platform::Bytes wide = StripedPicture(400, 40, {kPureRed, kPureGreen});
  const platform::Bytes small = StripedPicture(40, 20, {kPureRed, kPureGreen});
  // The small picture is 40 by 20 with its colours meeting at x 20. Centred, it starts at ((200 -
  // 40) / 2, (100 - 20) / 2) = (80, 40); tiled, its second copy starts at (40, 20), so (45, 25) is
  // red again. The wide one is 400 by 40: from the left, the panel shows its red half alone, and
  // centred it starts at x -100, so the colours meet in the middle of the panel, in rows 30 to 69.
  const struct {
    platform::ByteView picture;
    PicturePlacement placement;
    POINT red, green, background;
  } cases[] = {
      {small, TopLeft, {5, 5}, {35, 5}, {45, 5}},
      {small, TopRight, {165, 5}, {195, 5}, {155, 5}},
      {small, Centred, {85, 45}, {115, 45}, {75, 45}},
      {small, Stretched, {50, 90}, {150, 90}, {-1, -1}},
      {small, Tiled, {45, 25}, {75, 25}, {-1, -1}},
      {wide, TopRight, {150, 5}, {-1, -1}, {100, 45}},  // wider than the panel: from the left
      {wide, Centred, {5, 45}, {195, 45}, {100, 10}},   // and overhanging on both sides
  };
  ImagePanel panel;
  panel.Attach(window, {.shape = PanelShape::Rectangle});
  for (const auto& [picture, placement, red, green, background] : cases) {
    SCOPED_TRACE(static_cast<int>(placement));
    // Replaces the picture of the case before and has to show the new one without a Refresh.
    panel.SetPicture(picture, placement);
    EXPECT_TRUE(Shows(window, red, kPureRed));
    EXPECT_TRUE(ShowsUnlessNone(window, green, kPureGreen));
    EXPECT_TRUE(ShowsUnlessNone(window, background, kThemeColor));
  }
  panel.SetPicture(small);  // the placement goes back to the top left corner
  EXPECT_TRUE(Shows(window, {45, 5}, kThemeColor));
}

TEST_F(Panel, AFrameBandFadesOutwardAndTheOverlayAndOutlineFollowTheShape) {
  const HWND window = MakePanel();
  ImagePanel panel;
  panel.Attach(window, {.shape = PanelShape::Rectangle, .frameLayout = FrameLayout::AllSides});
  panel.Refresh();
  const auto blue = [&](POINT point) { return GetBValue(PixelOf(window, point)); };
  // The band is darker further in, at x 5, than near the edge, at x 1, which is what fading
  // outward means here. The middle of the panel stays untouched.
  EXPECT_TRUE(WaitUntil([&] { return blue({5, 50}) < blue({1, 50}); }));
  EXPECT_LE(blue({1, 50}), GetBValue(kThemeColor));
  EXPECT_EQ(PixelOf(window, {100, 50}), kThemeColor);

  // The band is now 10 deep and at the top alone: row 8 is reddened, row 12 lies beyond it, and
  // the left side, which had a band before, has to be plain again.
  panel.SetPictureStyle(FrameLayout::Top, 10, kPureRed, 255);
  EXPECT_TRUE(WaitUntil([&] { return GetRValue(PixelOf(window, {100, 8})) > 50; }));
  EXPECT_TRUE(Shows(window, {5, 50}, kThemeColor));
  EXPECT_TRUE(Shows(window, {100, 12}, kThemeColor));

  // An attached object takes no further window, so it has to be reset before it can be attached
  // with other options.
  panel.Reset();
  panel.Attach(window, {.shape = PanelShape::Rectangle, .outlined = true});
  panel.SetGradient({.mode = GradientMode::Down,
                     .startColor = kPureRed,
                     .startAlpha = 255,
                     .endColor = kPureGreen,
                     .endAlpha = 255});
  panel.SetOutlineColor(kPureBlue, 255);
  panel.SetGradient();  // changes nothing
  panel.SetOutlineColor();
  panel.Refresh();
  EXPECT_TRUE(Shows(window, {0, 50}, kPureBlue));
  // The tolerance allows for the way the colour has already gone: row 4 of 100 is about 4 percent
  // towards green, some 10 steps of 255, and row 95 is about as far from the end.
  EXPECT_TRUE(Shows(window, {100, 4}, kPureRed, 20));
  EXPECT_TRUE(Shows(window, {100, 95}, kPureGreen, 20));

  // Only the mode is given, so the colours set before stay in use. Both sides start red, and the
  // two halves meet in the middle half way to green, at (128, 128, 0).
  panel.SetGradient({.mode = GradientMode::FromSides});
  panel.Refresh();
  EXPECT_TRUE(Shows(window, {4, 50}, kPureRed, 20));
  EXPECT_TRUE(Shows(window, {195, 50}, kPureRed, 20));
  EXPECT_TRUE(Shows(window, {100, 50}, RGB(128, 128, 0), 20));
  // For a mode that it does not know, the panel draws no gradient at all, not the last one.
  panel.SetGradient({.mode = static_cast<GradientMode>(7)});
  panel.Refresh();
  EXPECT_TRUE(Shows(window, {100, 50}, kThemeColor));
  SaveScreenshot("image_panel_outline", Frame());
}

TEST_F(Panel, ItemsAreDrawnAloneAndAnIndexOutOfRangeDoesNothing) {
  const HWND window = MakePanel();
  ImagePanel panel;
  panel.Attach(window);
  const platform::Bytes green = SolidPicture(20, 10, kPureGreen);
  // 0 stands for a picture that was not added. It uses up no number, so the next one is still the
  // first.
  EXPECT_EQ(panel.AddImage({}), 0);
  EXPECT_EQ(panel.AddImage(green, {.x = 10, .y = 10}, /*drawNow=*/true), 1);
  // The picture covers (10, 10) to (30, 20); the check keeps one pixel inside its edges.
  EXPECT_TRUE(ShowsAlone(window, {11, 11, 29, 19}, kPureGreen));
  EXPECT_TRUE(Shows(window, {31, 15}, kThemeColor));
  // An empty picture and a coordinate left out keep what the item has, so it moves along row 10.
  // Its old place has to be filled with the background again, without a Refresh.
  panel.ModifyImage(1, {}, {.x = 100});
  EXPECT_TRUE(ShowsAlone(window, {101, 11, 119, 19}, kPureGreen));
  EXPECT_TRUE(ShowsAlone(window, {10, 10, 30, 20}, kThemeColor));
  panel.ModifyImage(1, SolidPicture(20, 10, kPureRed));
  EXPECT_TRUE(ShowsAlone(window, {101, 11, 119, 19}, kPureRed));

  const std::string text = "更换背景";
  const int width = MeasureTextWidth(text, {kDefaultFontFace, kDefaultFontSize});
  // Texts are numbered apart from the images, so this one is 1 as well. It is not to be drawn at
  // once, which is why no black may be found before the Refresh.
  EXPECT_EQ(panel.AddText(text, {.x = 10, .y = 40}), 1);
  EXPECT_EQ(CountPixels(window, {0, 30, 200, 100}, kBlack), 0);  // not yet
  panel.Refresh();
  EXPECT_TRUE(WaitUntil([&] { return CountPixels(window, {10, 40, 10 + width, 57}, kBlack) > 0; }));
  // At the default size the text ends above row 57. That makes any black found from there on,
  // after the next change, a sign of the larger size.
  EXPECT_EQ(CountNot(window, {0, 57, 200, 100}, kThemeColor), 0);
  EXPECT_TRUE(panel.ModifyText(1, {}, {.size = 24}));  // measured again, and 29 high
  EXPECT_TRUE(WaitUntil([&] { return CountPixels(window, {10, 57, 200, 69}, kBlack) > 0; }));
  EXPECT_EQ(panel.GetText(), text);

  // One image and one text exist, so 0 and 2 are the numbers just outside the range.
  for (const int index : {0, 2}) {
    EXPECT_FALSE(panel.RedrawImage(index));
    EXPECT_FALSE(panel.RedrawText(index));
    EXPECT_FALSE(panel.ModifyText(index, "x"));
    EXPECT_EQ(panel.GetText(index), "");
    // If the index were let through, green would appear in the top left corner, where the check
    // after the loop looks.
    panel.ModifyImage(index, green, {.x = 0, .y = 0});
    panel.DrawImageItem(index);
    panel.DrawTextItem(index);
  }
  EXPECT_TRUE(Shows(window, {5, 5}, kThemeColor));
  EXPECT_EQ(panel.ImageCount(), 1);
  EXPECT_EQ(panel.TextCount(), 1);
  SaveScreenshot("image_panel_items", Frame());
}

// A picture drawn at once while the window is away reaches the screen through the panel's cache,
// which keeps it for the window's return.
TEST_F(Panel, APictureDrawnAtOnceWhileTheWindowIsAwayShowsWhenItComesBack) {
  const HWND window = MakePanel();
  ImagePanel panel;
  panel.Attach(window);
  // Waits for the first full painting before the frame is hidden, so that the picture is added to
  // a panel that is already drawn.
  EXPECT_TRUE(ShowsAlone(window, {0, 0, 200, 100}, kThemeColor));
  ShowWindow(Frame(), SW_HIDE);
  EXPECT_EQ(panel.AddImage(SolidPicture(20, 10, kPureGreen), {.x = 10, .y = 10}, true), 1);
  // ShowFrame would return at once here, as the frame is already skinned.
  Show(Frame());
  EXPECT_TRUE(ShowsAlone(window, {11, 11, 29, 19}, kPureGreen));
}

TEST_F(Panel, TheMouseComesAndGoesAndTheWindowsEndForgetsEverything) {
  const HWND window = MakePanel();
  ImagePanel panel;
  panel.Attach(window);
  std::string log;
  panel.SetMouseEnterHandler([&] { log += "in "; });
  panel.SetMouseLeaveHandler([&] { log += "out "; });
  // The second visit shows that leaving makes the panel ready for a new entry. Moving and hovering
  // both arrive within a visit, yet they must be reported as one entry. The messages are sent, not
  // posted, so the log is complete after the loop.
  for (int visit = 0; visit < 2; ++visit) {
    SendMessageW(window, WM_MOUSEMOVE, 0, 0);
    SendMessageW(window, WM_MOUSEHOVER, 0, 0);
    SendMessageW(window, WM_MOUSELEAVE, 0, 0);
  }
  EXPECT_EQ(log, "in out in out ");

  panel.AddImage(SolidPicture(4, 4, kPureRed));
  panel.AddText("■");
  // The panel object lives on without its window. It has to drop the handle and both lists, and
  // the Refresh below must cope with that.
  DestroyWindow(window);
  EXPECT_EQ(panel.GetHwnd(), nullptr);
  EXPECT_EQ(panel.ImageCount(), 0);
  EXPECT_EQ(panel.TextCount(), 0);
  panel.Refresh();

  // An optional lets the test end the panel object while its window is still there, the reverse of
  // the case above.
  std::optional<ImagePanel> gone(std::in_place);
  const HWND other = MakePanel();
  gone->Attach(other);
  gone.reset();  // the window outlives its panel and paints as it did before
  // Forces the painting to happen inside this call, so a window that still led to the destroyed
  // object would use it here and not at some later time.
  RedrawWindow(other, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_TRUE(IsWindow(other));
}

TEST_F(Panel, AnAnimationPlaysItsFramesWhereverItIsMovedUntilStopped) {
  const HWND window = MakePanel();
  ImagePanel panel;
  panel.Attach(window);
  panel.Refresh();
  const platform::ByteView gif(kRedGreenGif, sizeof kRedGreenGif);
  // Taken before the animation starts, as the count to which the process has to return once it is
  // stopped.
  const int threads = CountThreads();
  panel.StartAnimation(gif, {.x = 10, .y = 10});
  // One animation is playing already, so this one must be neither shown nor put in its place.
  panel.StartAnimation(SolidPicture(4, 4, kPureBlue), {.x = 100, .y = 10});  // ignored
  // Red has to come back after green, which shows that the animation starts over after its last
  // frame. The point is the middle of the picture, 10 + 8.
  for (const COLORREF color : {kPureRed, kPureGreen, kPureRed}) {
    EXPECT_TRUE(Shows(window, {18, 18}, color));
  }
  EXPECT_EQ(CountPixels(window, {100, 10, 104, 14}, kPureBlue), 0);

  // Only x is given, so y stays at 10 and the picture now covers x 120 to 136. Both colours must
  // appear there, as moving must not halt the playing.
  panel.MoveAnimation({.x = 120});
  EXPECT_TRUE(Shows(window, {128, 18}, kPureGreen));
  EXPECT_TRUE(Shows(window, {128, 18}, kPureRed));
  EXPECT_TRUE(ShowsAlone(window, {10, 10, 26, 26}, kThemeColor));

  panel.StopAnimation();
  EXPECT_TRUE(ShowsAlone(window, {120, 10, 136, 26}, kThemeColor));
  // At most as many as before, not exactly as many, because other threads of the process may end
  // in the meantime.
  EXPECT_TRUE(WaitUntil([&] { return CountThreads() <= threads; })) << "the player has stopped";
  // Looks again once the player's thread is gone: a frame drawn late, after the background was
  // restored, would still be there.
  EXPECT_EQ(CountNot(window, {120, 10, 136, 26}, kThemeColor), 0);

  // A still picture plays as one frame; starting and stopping at once leaves nothing behind.
  panel.StartAnimation(SolidPicture(4, 4, kPureBlue), {.x = 60, .y = 10});
  EXPECT_TRUE(Shows(window, {62, 12}, kPureBlue));
  panel.StopAnimation();
  // Counted after one animation has come and gone, so that what is set up once and kept is not
  // taken for a loss. A single object left behind in each round would add 20.
  const int before = CountGdiObjects();
  for (int round = 0; round < 20; ++round) {
    panel.StartAnimation(gif, {.width = 10, .height = 10});
    panel.StopAnimation();
  }
  EXPECT_LE(CountGdiObjects(), before);
  panel.StartAnimation(gif);
  // The animation is still playing here, so the window's end has to stop it without a call to
  // StopAnimation.
  DestroyWindow(window);  // stops it first
  EXPECT_EQ(panel.GetHwnd(), nullptr);
}

}  // namespace
}  // namespace skin
