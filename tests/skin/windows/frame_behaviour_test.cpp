// What a skinned window does: its title buttons, moving and sizing, and its end.
#include <commctrl.h>

#include <string>
#include <thread>

#include "platform/window.h"
#include "skin/windows/frame_sizing.h"
#include "skin/windows/title_button_fade.h"
#include "skin/windows/title_button_painter.h"
#include "skin/windows/title_buttons.h"
#include "tests/skin/windows/frame_fixture.h"
#include "tests/support/desktop.h"

namespace skin {
namespace {

using namespace test;
using platform::WindowRectOf;
using Frame = FrameFixture;

bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b); }

RECT WorkArea() {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

std::string ToolTipAt(HWND window, POINT point) {
  const HWND toolTip = RecordOf(window)->titleToolTip.GetHwnd();
  char text[80] = "";
  TTHITTESTINFOA hit{window, point, {TTTOOLINFOA_V1_SIZE}};
  if (!SendMessageA(toolTip, TTM_HITTESTA, 0, reinterpret_cast<LPARAM>(&hit))) return "";
  hit.ti.lpszText = text;
  SendMessageA(toolTip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&hit.ti));
  return text;
}

TEST_F(Frame, TheStyleAndTheOptionsChooseTheTitleButtons) {
  const struct {
    DWORD style;
    FrameOptions options;
    int stripWidth;
    std::vector<std::string> toolTips;
  } cases[] = {
      {0, {}, 41, {"关闭"}},
      {WS_MINIMIZEBOX, {.mainMenuButton = true}, 95, {"主菜单", "最小化", "关闭"}},
      {kBothBoxes,
       {.helpButton = true, .mainMenuButton = true},
       149,
       {"帮助", "主菜单", "最小化", "最大化", "关闭"}},
  };
  for (const auto& [style, options, stripWidth, toolTips] : cases) {
    const HWND window = MakeFrame(style);
    Skin().SkinWindow(window, options);
    Skin().SkinWindow(window, {.helpButton = true});
    MoveWindow(window, 0, 0, 800, 600, FALSE);
    EXPECT_TRUE(Same(Skin().GetTitleButtonStripRect(window), {801 - stripWidth, 0, 801, 22}));
    int position = 0;
    for (const auto& text : toolTips)
      EXPECT_EQ(ToolTipAt(window, OnButton(window, ++position)), text);
  }
}

TEST_F(Frame, APointHitsAButtonOrStartsADragOrNeither) {
  const HWND window = MakeFrame(kBothBoxes);
  MoveWindow(window, 0, 0, 800, 600, FALSE);
  Skin().SkinWindow(window, {.mainMenuButton = true});
  SkinWindowRecord& record = *RecordOf(window);
  const struct {
    POINT point;
    int button;
    int drag;
    int dragWithoutDoubleClick;
  } cases[] = {
      {{682, 10}, 1, kNoDrag, kNoDrag},
      {{706, 18}, 1, kNoDrag, kNoDrag},
      {{681, 10}, 0, kNoDrag, kNoDrag},
      {{707, 10}, 0, kNoDrag, kNoDrag},
      {{690, 19}, 0, kNoDrag, kNoDrag},
      {{678, 10}, 0, kDragToMove, kDragToMove},
      {{790, 2}, 4, WMSZ_TOPRIGHT, kDragToMove},
      {{5, 5}, 0, WMSZ_TOPLEFT, kDragToMove},
      {{300, 3}, 0, WMSZ_TOP, kDragToMove},
      {{300, 25}, 0, kDragToMove, kDragToMove},
      {{300, 26}, 0, kNoDrag, kNoDrag},
      {{3, 100}, 0, WMSZ_LEFT, WMSZ_LEFT},
      {{4, 100}, 0, kNoDrag, kNoDrag},
      {{797, 100}, 0, WMSZ_RIGHT, WMSZ_RIGHT},
      {{300, 597}, 0, WMSZ_BOTTOM, WMSZ_BOTTOM},
      {{10, 590}, 0, WMSZ_BOTTOMLEFT, WMSZ_BOTTOMLEFT},
      {{790, 590}, 0, WMSZ_BOTTOMRIGHT, WMSZ_BOTTOMRIGHT},
  };
  for (const auto& [point, button, drag, dragWithoutDoubleClick] : cases) {
    SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
    EXPECT_EQ(HitTestTitleButton(record, point), button);
    record.doubleClickMaximizes = true;
    EXPECT_EQ(DragStartedAt(record, point, {0, 0, 800, 600}), drag);
    record.doubleClickMaximizes = false;
    EXPECT_EQ(DragStartedAt(record, point, {0, 0, 800, 600}), dragWithoutDoubleClick);
  }
}

TEST_F(Frame, AReleaseRunsTheButtonThatWasLastUnderTheMouse) {
  const HWND window = ShowSkinned({.helpButton = true, .mainMenuButton = true});
  SendClick(window, OnButton(window, 1));  // no handler yet
  std::string log;
  Skin().SetHelpHandler(window, [&] { log += "help "; });
  Skin().SetMainMenuHandler(window, [&] { log += "menu "; });
  ASSERT_TRUE(Skin().AddTitleButton(window, {}, "一", [&] { log += "first "; }));
  ASSERT_TRUE(Skin().AddTitleButton(window, {}, "二", [&] { log += "second "; }));
  EXPECT_EQ(ToolTipAt(window, OnButton(window, 1)), "二");
  EXPECT_EQ(ToolTipAt(window, OnButton(window, 5)), "关闭");

  for (int position = 1; position <= 4; ++position) SendClick(window, OnButton(window, position));
  EXPECT_EQ(std::exchange(log, ""), "second first help menu ");

  for (const POINT movedTo : {OnButton(window, 3), POINT{100, 100}}) {
    SendMouse(window, WM_LBUTTONDOWN, OnButton(window, 1));
    SendMouse(window, WM_MOUSEMOVE, movedTo);
    SendMouse(window, WM_LBUTTONUP, OnButton(window, 1));
  }
  EXPECT_EQ(log, "help ");
}

TEST_F(Frame, AGlowFadesInAndOutInEightStepsAndLeavesNothingBehind) {
  const HWND window = ShowSkinned({}, WS_MINIMIZEBOX);
  const RecordPtr record = RecordOf(window);
  const auto top = [&](int button) {
    return GetPixel(record->backBufferDC.Get(), OnButton(window, button).x - 8, 3);
  };
  const auto tick = [&] { SendMessageW(window, WM_TIMER, FadeTimerOf(window), 0); };
  const COLORREF plain[] = {top(1), top(2)};

  SendMouse(window, WM_MOUSEMOVE, OnButton(window, 2));
  for (int step = 0; step < 8; ++step) {
    const int before = GetRValue(top(2));
    tick();
    EXPECT_GT(GetRValue(top(2)), before) << step;
  }
  const COLORREF full = top(2);
  tick();
  EXPECT_EQ(top(2), full);
  RedrawTitleButton(*record, 2, 240);
  EXPECT_EQ(top(2), full) << "the glow ends short of its full alpha, 240";

  // The glow that the mouse has left goes out as it came, while the next one comes.
  SendMouse(window, WM_MOUSEMOVE, OnButton(window, 1));
  for (int step = 0; step < 4; ++step) {
    const int before = GetRValue(top(2));
    tick();
    EXPECT_LT(GetRValue(top(2)), before) << step;
  }
  EXPECT_GT(GetRValue(top(2)), GetRValue(plain[1])) << "the glow went out at once";
  EXPECT_GT(GetGValue(top(1)), GetGValue(plain[0]));
  SendMessageW(window, WM_MOUSELEAVE, 0, 0);
  for (int step = 0; step < 8; ++step) tick();
  EXPECT_EQ(top(1), plain[0]);
  EXPECT_EQ(top(2), plain[1]);
  EXPECT_FALSE(KillTimer(window, FadeTimerOf(window)));
}

TEST_F(Frame, MaximizesToTheWorkAreaAndComesBackByAnyRoad) {
  const HWND window = ShowSkinned({}, kBothBoxes);
  const RECT normal = WindowRectOf(window);
  const std::function<void()> restores[] = {
      [&] { SendClick(window, OnButton(window, 2)); },
      [&] {
        SendMouse(window, WM_LBUTTONDBLCLK, {100, 10});
      },
      [&] { ShowWindow(window, SW_RESTORE); },
  };
  for (const auto& restore : restores) {
    SendClick(window, OnButton(window, 2));
    EXPECT_TRUE(Same(WindowRectOf(window), WorkArea()));
    EXPECT_TRUE(RecordOf(window)->isMaximized);
    restore();
    EXPECT_TRUE(Same(WindowRectOf(window), normal));
    EXPECT_FALSE(RecordOf(window)->isMaximized);
  }
}

// The system moves a window from the pointer that the window manager sees, which synthetic input
// does not press; so the title shows only that it starts the move, and an edge is really dragged.
TEST_F(Frame, ATitleStartsTheSystemsMoveAndAnEdgeFollowsTheMouse) {
  static int moves = 0;
  const WNDPROC counter = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) CALLBACK {
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MOVE) ++moves;
    return DefWindowProcW(window, message, wParam, lParam);
  };
  const HWND window = MakeFrame(kBothBoxes);
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(counter));
  Skin().SkinWindow(window, {.doubleClickMaximizes = false});
  Show(window);
  SendMouse(window, WM_LBUTTONDOWN, {200, 12});
  EXPECT_EQ(moves, 1);
  SendMouse(window, WM_LBUTTONDOWN, {200, 40});
  EXPECT_EQ(moves, 1);

  const RECT before = WindowRectOf(window);
  // The move waits in the queue behind the press, so it reaches the system's sizing loop. It is
  // one step: Wine folds a move into one that the loop is still taking from the queue, where it
  // is lost, so on a busy machine a drag of many quick steps could end at any one of them.
  const std::jthread hand(
      [corner = POINT{before.right - 2, before.bottom - 2}, ui = GetCurrentThreadId()] {
        SetCursorPos(corner.x, corner.y);
        MouseDown();
        EXPECT_TRUE(WaitUntil([ui] {
          GUITHREADINFO state{.cbSize = sizeof state};
          return GetGUIThreadInfo(ui, &state) && (state.flags & GUI_INMOVESIZE);
        })) << "the press starts the sizing";
        SetCursorPos(corner.x + 50, corner.y + 20);
        mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
        MouseUp();
      });
  EXPECT_TRUE(WaitUntil([&] { return WindowRectOf(window).right == before.right + 50; }));
  EXPECT_TRUE(WaitUntil([&] { return WindowRectOf(window).bottom == before.bottom + 20; }));
}

TEST_F(Frame, KeepsDockedChildrenAboveTheBottomBarAndTheWindowAboveItsLeastSize) {
  const HWND window = ShowSkinned({.bottomBarHeight = 24});
  const HWND child = MakeControl(window, "Static", "", 0, {});
  RecordOf(window)->dockedChildren.push_back({child, 30});
  MoveWindow(window, 0, 0, 500, 400, TRUE);
  EXPECT_TRUE(Same(WindowRectOf(child), {2, 30, 498, 373}));

  MINMAXINFO limits{};
  SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.x, 200);
  EXPECT_EQ(limits.ptMinTrackSize.y, 150);
}

TEST_F(Frame, AButtonMayDestroyItsWindowWhichLeavesNoGdiObject) {
  const auto openAndClose = [this](int position) {
    const HWND window = ShowSkinned({.mainMenuButton = true, .bottomBarHeight = 24});
    Skin().SetMainMenuHandler(window, [window] { DestroyWindow(window); });
    SendMouse(window, WM_MOUSEMOVE, OnButton(window, position));
    SendClick(window, OnButton(window, position));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(RecordOf(window));
  };
  openAndClose(1);
  const int before = CountGdiObjects();
  for (const int position : {1, 2, 1, 2}) openAndClose(position);
  EXPECT_LE(CountGdiObjects(), before);
}

TEST_F(Frame, AWindowOutlivesTheSkinEvenUnderAnotherSubclass) {
  const HWND window = ShowSkinned();
  static WNDPROC skinProc;
  const WNDPROC outer = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) CALLBACK {
    return CallWindowProcW(skinProc, hwnd, message, wParam, lParam);
  };
  skinProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(outer)));
  SendMessageW(window, WM_QUIT, 0, 0);
  DestroyGlobalWindowSkin();
  SetWindowTextW(window, L"still here");
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(platform::TextOf(window), "still here");
}

TEST_F(Frame, GoingIntoTheBackgroundWritesAndStartsNoProgram) {
  char folder[MAX_PATH] = "";
  GetEnvironmentVariableA("windir", folder, sizeof folder);
  const std::string tool = std::string(folder) + "\\empty.exe";
  const HWND window = ShowSkinned();
  const int threads = CountThreads();
  SendMessageW(window, WM_ACTIVATEAPP, FALSE, 0);
  // A thread started to write and run the program is counted from the moment it is made.
  EXPECT_TRUE(WaitUntil([&] { return CountThreads() <= threads; }));
  EXPECT_EQ(GetFileAttributesA(tool.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Frame, RefusesAWindowThatItHasNotSkinned) {
  const HWND skinned = ShowSkinned();
  const HWND plain = MakeFrame();
  const HWND button = MakeControl(skinned, "Button", "", 0, {50, 50, 90, 90});
  ASSERT_TRUE(Skin().SkinIconButton(button));  // its own index is 1, like the window's
  const platform::Bytes picture = SolidPicture(4, 4, kPureRed);
  for (const HWND window : {plain, button, HWND{}}) {
    EXPECT_FALSE(Skin().SetWindowBackground(window, picture));
    EXPECT_FALSE(Skin().SetTitleTextStyle(window, {}));
    EXPECT_FALSE(Skin().AddTitleButton(window, picture, "", {}));
    EXPECT_FALSE(Skin().SetTitleButtonPictures(window, {}));
    EXPECT_FALSE(Skin().SetBottomBarTextStyle(window, {}));
    EXPECT_TRUE(Same(Skin().GetTitleButtonStripRect(window), {}));
    Skin().SetHelpHandler(window, {});
  }
  EXPECT_FALSE(Skin().SkinPictureButton(MakeControl(plain, "Button", "", 0, {}), {}));
  EXPECT_FALSE(Skin().SetWindowBackground(skinned, {}));
  EXPECT_FALSE(Skin().SetBottomBarItem(skinned, 1, {}));
}

}  // namespace
}  // namespace skin
