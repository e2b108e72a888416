#include "skin/core/message_box.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window.h"
#include "skin/core/dialog.h"
#include "skin/core/drawing.h"
#include "skin/core/fade_in.h"
#include "skin/core/geometry.h"
#include "skin/core/module.h"
#include "tests/support/desktop.h"
#include "tests/support/skin_fixture.h"

namespace skin {
namespace {

using platform::Answer;
using test::Blend;
using test::Shows;
using test::WaitUntil;

constexpr int kVisibleAlpha = 250;
constexpr char kQuestion[] = "是否最小化到托盘？\r\n点击取消则退出程序。";

int AlphaOf(HWND window) {
  BYTE alpha = 0;
  return GetLayeredWindowAttributes(window, nullptr, &alpha, nullptr) ? alpha : -1;
}

HWND WaitForBox(const std::string& caption) {
  HWND box = nullptr;
  EXPECT_TRUE(WaitUntil([&] {
    box = FindWindowA("#32770", caption.c_str());
    return IsWindowVisible(box);
  }));
  return box;
}

HWND WaitForSkinnedBox(const std::string& caption) {
  const HWND box = WaitForBox(caption);
  EXPECT_TRUE(WaitUntil([&] { return AlphaOf(box) == kVisibleAlpha; }));
  return box;
}

void Dismiss(HWND box) {
  PostMessageW(box, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
}

void ExpectPlain(HWND box) {
  EXPECT_EQ(FindSkinRecord(box), 0);
  EXPECT_EQ(AlphaOf(box), -1);
}

void CALLBACK OpenPlainBox(HWND owner, UINT, UINT_PTR timer, DWORD) {
  KillTimer(owner, timer);
  MessageBoxA(owner, "plain", "over", MB_OK);
}

POINT CloseButtonOf(HWND box) { return {WholeRectOf(box).right - 27, 16}; }

// A box that waits on a thread of its own while the test looks at it.
class OpenBox {
 public:
  explicit OpenBox(UINT flags, const std::string& caption = "提示")
      : answer_(std::async(std::launch::async, ShowSkinnedMessageBox, nullptr, kQuestion, flags,
                           caption)),
        window_(WaitForSkinnedBox(caption)) {}
  ~OpenBox() {
    if (IsWindow(window_)) PostMessageW(window_, WM_CLOSE, 0, 0);
  }

  HWND Window() const { return window_; }
  // An only button can have either id.
  HWND Button(int id) const {
    const HWND button = GetDlgItem(window_, id);
    return IsWindowVisible(button) ? button : GetDlgItem(window_, IDCANCEL);
  }

  std::optional<Answer> Result() {
    const auto ready = [&] {
      return answer_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    return WaitUntil(ready) ? std::optional(answer_.get()) : std::nullopt;
  }

 private:
  std::future<Answer> answer_;
  HWND window_;
};

using MessageBoxTest = test::SkinTest;

TEST_F(MessageBoxTest, FrameIsPaintedInTheThemeColour) {
  const OpenBox box(MB_OKCANCEL | MB_ICONINFORMATION);
  const HWND window = box.Window();
  const RECT whole = WholeRectOf(window);
  const COLORREF body = Blend(test::kThemeColor, kWhite, 100);
  constexpr int kSeeThrough = 8;  // at alpha 250 the desktop shines through a little

  EXPECT_TRUE(Shows(window, {5, whole.bottom - 8}, body, kSeeThrough));
  EXPECT_TRUE(Shows(window, {0, 50}, Blend(body, kBlack, 120), kSeeThrough));
  EXPECT_TRUE(Shows(window, {1, 50}, Blend(body, kWhite, 180), kSeeThrough));
  EXPECT_TRUE(Shows(window, {whole.right / 2, 2}, Blend(body, RGB(238, 238, 238), 95), 12));
  EXPECT_TRUE(
      Shows(box.Button(IDCANCEL), {0, 10}, Blend(Blend(body, kWhite, 120), kBlack, 120), 20));

  const platform::OwnedRegion shape(CreateRectRgn(0, 0, 0, 0));
  GetWindowRgn(window, shape.Get());
  EXPECT_FALSE(PtInRegion(shape.Get(), 0, 0));
  EXPECT_TRUE(PtInRegion(shape.Get(), whole.right - 1, 50));
  test::SaveScreenshot("message_box", window);
}

// Small glyphs have strokes thinner than a pixel, which a fill that does not smooth can lose: the
// top strokes of 示 and of 提's 扌 went, and 示 then began three rows below 提.
TEST_F(MessageBoxTest, TitleIsWholeAndCentredInTheTitleBand) {
  const OpenBox box(MB_OKCANCEL, "提示 ");
  constexpr int kLeft = 25, kRight = 60, kBandHeight = 26;
  std::vector<POINT> ink;
  for (int y = 0; y < kBandHeight; ++y) {
    for (int x = kLeft; x < kRight; ++x) {
      const COLORREF color = test::PixelOf(box.Window(), {x, y});
      if (GetRValue(color) + GetGValue(color) + GetBValue(color) < 200) ink.push_back({x, y});
    }
  }
  ASSERT_FALSE(ink.empty());
  const auto [left, right] =
      std::minmax_element(ink.begin(), ink.end(), [](POINT a, POINT b) { return a.x < b.x; });
  const int middle = (left->x + right->x) / 2;
  int top[2] = {kBandHeight, kBandHeight};
  int bottom = 0;
  for (const POINT point : ink) {
    int& characterTop = top[point.x > middle ? 1 : 0];
    characterTop = std::min<int>(characterTop, point.y);
    bottom = std::max<int>(bottom, point.y);
  }
  EXPECT_LE(std::abs(top[0] - top[1]), 1) << top[0] << " " << top[1];
  EXPECT_NEAR((std::min(top[0], top[1]) + bottom) / 2.0, 17, 2);
  EXPECT_GT(right->x - left->x, 16);  // both characters are there
}

TEST_F(MessageBoxTest, NoStaticShowsTheSystemsGrey) {
  const OpenBox box(MB_OK);
  for (const HWND label : ChildrenOf(box.Window(), "Static")) {
    const RECT whole = WholeRectOf(label);
    EXPECT_TRUE(Shows(label, {whole.right - 1, whole.bottom - 1},
                      Blend(test::kThemeColor, kWhite, 100), 25));
  }
}

TEST_F(MessageBoxTest, ControlsAreSkinnedUnlessThatIsSwitchedOff) {
  for (const bool on : {true, false}) {
    SkinChildControls = on;
    const OpenBox box(MB_OKCANCEL | MB_ICONINFORMATION);
    for (const char* className : {"Button", "Static"}) {
      const HWND control = ChildrenOf(box.Window(), className).at(0);
      EXPECT_EQ(RecordNamedBy(control) != nullptr, on) << className;
    }
  }
}

TEST_F(MessageBoxTest, BackgroundPictureShowsFaintlyThroughTheTheme) {
  SetSkinBackgroundPicture(Picture(test::SolidPicture(20, 400, RGB(255, 0, 0))));
  const OpenBox box(MB_OK);
  const COLORREF veiled = Blend(Blend(RGB(255, 0, 0), test::kThemeColor, 220), kWhite, 100);
  EXPECT_TRUE(Shows(box.Window(), {5, WholeRectOf(box.Window()).bottom - 8}, veiled, 6));
}

TEST_F(MessageBoxTest, CloseButtonGlowsUnderTheMouse) {
  const OpenBox box(MB_OK);
  const POINT spot = CloseButtonOf(box.Window());
  const COLORREF rest = test::PixelOf(box.Window(), spot);
  test::MoveMouse(box.Window(), spot);
  EXPECT_TRUE(WaitUntil([&] {
    const COLORREF color = test::PixelOf(box.Window(), spot);
    return GetRValue(color) > GetBValue(color) + 40;
  }));
  test::SaveScreenshot("message_box_hot", box.Window());
  test::MoveMouse(box.Window(), {60, 10});
  EXPECT_TRUE(Shows(box.Window(), spot, rest));
}

TEST_F(MessageBoxTest, HitTestKnowsCloseCaptionAndClient) {
  const OpenBox box(MB_OK);
  // Left of the primary screen, where coordinates are negative.
  SetWindowPos(box.Window(), nullptr, -100, 40, 300, 120, SWP_NOZORDER);
  const RECT rect = platform::WindowRectOf(box.Window());
  const int width = platform::Width(rect);
  const struct {
    int x, y;
    LRESULT zone;
  } cases[] = {{width - 35, 4, HTCLOSE},  {width - 6, 20, HTCLOSE},   {width - 36, 4, HTCAPTION},
               {width - 5, 4, HTCAPTION}, {width - 20, 3, HTCAPTION}, {width - 20, 21, HTCAPTION},
               {0, 25, HTCAPTION},        {0, 26, HTCLIENT},          {width - 1, 119, HTCLIENT}};
  for (const auto& [x, y, zone] : cases) {
    EXPECT_EQ(SendMessageW(box.Window(), WM_NCHITTEST, 0, MAKELPARAM(rect.left + x, rect.top + y)),
              zone)
        << x << ", " << y;
  }
  EXPECT_EQ(RecordOf(box.Window())->stripX, width - 36);
}

TEST_F(MessageBoxTest, PressThatLeavesTheCloseButtonDoesNothing) {
  OpenBox box(MB_OKCANCEL);
  test::MoveMouse(box.Window(), CloseButtonOf(box.Window()));
  test::MouseDown();
  test::MoveMouse(box.Window(), {40, WholeRectOf(box.Window()).bottom - 10});
  test::MouseUp();
  test::Click(box.Button(IDOK));
  EXPECT_EQ(box.Result(), Answer::Ok);
}

TEST_F(MessageBoxTest, EachButtonGivesItsAnswer) {
  constexpr int kCloseButton = 0;
  const struct {
    UINT flags;
    int button;
    Answer answer;
  } cases[] = {{MB_OK, IDOK, Answer::Ok},
               {MB_OK, kCloseButton, Answer::Ok},
               {MB_OKCANCEL, IDOK, Answer::Ok},
               {MB_OKCANCEL, IDCANCEL, Answer::Cancel},
               {MB_OKCANCEL, kCloseButton, Answer::Cancel},
               {MB_YESNOCANCEL, IDNO, Answer::No}};
  for (const auto& [flags, button, answer] : cases) {
    OpenBox box(flags);
    if (button == kCloseButton) {
      test::Click(box.Window(), CloseButtonOf(box.Window()));
    } else {
      EXPECT_EQ(platform::StyleOf(box.Button(button)) & BS_TYPEMASK, DWORD{BS_OWNERDRAW});
      test::Click(box.Button(button));
    }
    EXPECT_EQ(box.Result(), answer) << flags << ", " << button;
  }
  EXPECT_TRUE(AllSkinRecords().empty());
}

TEST_F(MessageBoxTest, EnterAnswersWithTheFocusedButton) {
  for (const bool tabbed : {false, true}) {
    OpenBox box(MB_OKCANCEL);
    if (tabbed) PostMessageW(box.Button(IDOK), WM_KEYDOWN, VK_TAB, 0);
    PostMessageW(box.Button(tabbed ? IDCANCEL : IDOK), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(box.Result(), tabbed ? Answer::Cancel : Answer::Ok);
  }
}

TEST_F(MessageBoxTest, PlainBoxesStayPlainOverAndAfterASkinnedOne) {
  const auto boxes = std::async(std::launch::async, [] {
    ShowSkinnedMessageBox(nullptr, kQuestion, MB_OK, "skinned");
    MessageBoxA(nullptr, "plain", "after", MB_OK);
  });
  const HWND skinned = WaitForSkinnedBox("skinned");
  SetTimer(skinned, 1, 1, OpenPlainBox);
  const HWND over = WaitForBox("over");
  ExpectPlain(over);
  Dismiss(over);
  Dismiss(skinned);
  const HWND after = WaitForBox("after");
  ExpectPlain(after);
  Dismiss(after);
}

TEST_F(MessageBoxTest, BoxThatCannotBeShownLeavesNoHookBehind) {
  const auto boxes = std::async(std::launch::async, [] {
    const HWND gone = test::MakeWindow(10, 10).Get();
    EXPECT_LT(ShowSkinnedMessageBox(gone, kQuestion, MB_OK, "never"), Answer::Ok);
    MessageBoxA(nullptr, "plain", "after", MB_OK);
  });
  const HWND after = WaitForBox("after");
  ExpectPlain(after);
  Dismiss(after);
}

TEST_F(MessageBoxTest, TwoBoxesOnTwoThreadsBothAppearAndAnswer) {
  OpenBox first(MB_OKCANCEL, "first");
  SetWindowPos(first.Window(), nullptr, 50, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  OpenBox second(MB_OKCANCEL, "second");
  for (const HWND box : {first.Window(), second.Window()}) {
    SendMessageW(box, WM_SETFOCUS, 0, 0);  // returns once the box has handled it
    EXPECT_EQ(AlphaOf(box), kVisibleAlpha) << "taking the focus fades nothing";
  }

  test::Click(first.Button(IDCANCEL));
  EXPECT_EQ(first.Result(), Answer::Cancel);
  EXPECT_EQ(FindSkinRecord(second.Window()), 1);
  EXPECT_EQ(AlphaOf(second.Window()), kVisibleAlpha);
  test::Click(second.Button(IDOK));
  EXPECT_EQ(second.Result(), Answer::Ok);
}

TEST_F(MessageBoxTest, BoxFadesInStepByStepFromHiddenToVisible) {
  const platform::OwnedWindow window = test::MakeWindow(50, 50);
  HideUntilFadeIn(window.Get());
  std::vector<int> seen = {AlphaOf(window.Get())};
  StartFadeIn(window.Get());
  EXPECT_TRUE(WaitUntil([&] {
    if (const int alpha = AlphaOf(window.Get()); alpha != seen.back()) seen.push_back(alpha);
    return seen.back() == kVisibleAlpha;
  }));
  EXPECT_EQ(seen.front(), 0);
  EXPECT_TRUE(std::ranges::is_sorted(seen));
  // A watcher can miss steps, but not every one of five steps of 40 ms.
  EXPECT_GE(seen.size(), 3u) << "the box appeared at once";
  EXPECT_TRUE(std::ranges::all_of(seen, [](int alpha) { return alpha % 50 == 0; }));
}

TEST_F(MessageBoxTest, BoxAppearsAtOnceWhenItsFadeThreadCannotStart) {
  const platform::OwnedWindow window = test::MakeWindow(50, 50);
  HideUntilFadeIn(window.Get());
  EXPECT_EQ(AlphaOf(window.Get()), 0);
  StartFadeIn(window.Get(), [](LPTHREAD_START_ROUTINE, void*) { return false; });
  EXPECT_EQ(AlphaOf(window.Get()), kVisibleAlpha);
}

TEST_F(MessageBoxTest, FocusDimsAFadedInBoxBrieflyAndLeavesItVisible) {
  const platform::OwnedWindow window = test::MakeWindow(50, 50);
  static HWND fading;
  static std::vector<int> seen;
  fading = window.Get();
  const Pause watch = [](DWORD) { seen.push_back(AlphaOf(fading)); };

  HideUntilFadeIn(fading);
  FadeOnFocus(fading, watch);
  EXPECT_TRUE(seen.empty()) << "a box that has not faded in must stay hidden";
  EXPECT_EQ(AlphaOf(fading), 0);

  StartFadeIn(fading, [](LPTHREAD_START_ROUTINE, void*) { return false; });
  FadeOnFocus(fading, watch);
  ASSERT_FALSE(seen.empty());
  EXPECT_LT(seen.front(), kVisibleAlpha);
  EXPECT_GE(*std::ranges::min_element(seen), 200);
  EXPECT_EQ(seen.back(), kVisibleAlpha);
  EXPECT_EQ(AlphaOf(fading), kVisibleAlpha);
}

TEST_F(MessageBoxTest, ManyBoxesLeaveNothingBehind) {
  const auto use = [] {
    OpenBox box(MB_OKCANCEL | MB_ICONWARNING);
    SendMessageW(box.Window(), WM_NCMOUSEMOVE, HTCLOSE, 0);
    SendMessageW(box.Window(), WM_NCMOUSEMOVE, HTCAPTION, 0);
    SendMessageW(box.Button(IDOK), WM_MOUSEMOVE, 0, 0);
    SendMessageW(box.Button(IDOK), WM_MOUSELEAVE, 0, 0);
    SendMessageW(box.Window(), WM_PAINT, 0, 0);
    Dismiss(box.Window());
  };
  constexpr int kBoxes = 12;
  for (int warmUp = 0; warmUp < 2; ++warmUp) use();
  const int objects = test::CountGdiObjects();
  for (int round = 0; round < kBoxes; ++round) use();
  EXPECT_EQ(test::CountGdiObjects(), objects);
  EXPECT_EQ(test::CountToolTips(), 0);
}

TEST_F(MessageBoxTest, ExitUnderABoxThatKeepsPaintingLeavesItPlainAndAnswering) {
  OpenBox box(MB_OKCANCEL);
  std::atomic<int> paints = 0;
  std::atomic<bool> stop = false;
  auto repainting = std::async(std::launch::async, [&] {
    for (; !stop; ++paints) SendMessageW(box.Window(), WM_PAINT, 0, 0);
  });
  EXPECT_TRUE(WaitUntil([&] { return paints > 2; }));
  ShutdownGdiplus(SkinGdiplusToken);
  const int paintsAtExit = paints;
  EXPECT_TRUE(WaitUntil([&] { return paints > paintsAtExit + 2; }));
  stop = true;

  EXPECT_TRUE(AllSkinRecords().empty());
  EXPECT_EQ(GetWindowLongPtrW(box.Window(), GWLP_WNDPROC),
            reinterpret_cast<LONG_PTR>(kSkinProperties.previousProc.Of(box.Window())));
  PostMessageW(box.Window(), WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(box.Result(), Answer::Cancel);
}

}  // namespace
}  // namespace skin
