#include "app/shell/hot_keys.h"

#include <gtest/gtest.h>

#include "platform/window.h"
#include "tests/support/desktop.h"

namespace app {
namespace {

// A plain top-level window of this process, shown, as the program's windows are.
struct TestWindow {
  TestWindow() { ShowWindow(handle, SW_SHOW); }
  ~TestWindow() { DestroyWindow(handle); }

  WNDPROC Procedure() const {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(handle, GWLP_WNDPROC));
  }

  HWND handle = CreateWindowExW(0, L"Static", L"hot keys", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                nullptr, nullptr, nullptr, nullptr);
};

TEST(HotKeys, CallTheirRoutineFromWhereverTheFocusIs) {
  const TestWindow window;
  int pressed = 0;
  ASSERT_TRUE(
      RegisterWindowHotKey({window.handle, MOD_CONTROL | MOD_ALT, 'Q', [&] { ++pressed; }, "cq"}));
  const WNDPROC subclassed = window.Procedure();

  test::Press({VK_CONTROL, VK_MENU, 'Q'});
  EXPECT_TRUE(test::WaitUntil([&] { return pressed == 1; }));

  // Registering an id again replaces the earlier key, and subclasses nothing more.
  ASSERT_TRUE(RegisterWindowHotKey(
      {window.handle, MOD_CONTROL | MOD_ALT, 'W', [&] { pressed += 10; }, "cq"}));
  EXPECT_EQ(window.Procedure(), subclassed);
  // Q goes first, so by the time W has been handled anything that Q still does has been done.
  test::Press({VK_CONTROL, VK_MENU, 'Q'});
  test::Press({VK_CONTROL, VK_MENU, 'W'});
  EXPECT_TRUE(test::WaitUntil([&] { return pressed >= 11; }));
  EXPECT_EQ(pressed, 11);
}

TEST(HotKeys, ARefusedKeyIsNotTold) {
  const TestWindow holder;
  const TestWindow window;
  const WNDPROC original = window.Procedure();
  ASSERT_TRUE(RegisterHotKey(holder.handle, 1, MOD_CONTROL | MOD_ALT, 'E'));
  EXPECT_FALSE(RegisterWindowHotKey({window.handle, MOD_CONTROL | MOD_ALT, 'E', [] {}, "ce"}));
  EXPECT_EQ(window.Procedure(), original);
  EXPECT_FALSE(FindWindowW(L"#32770", nullptr));
}

TEST(HotKeys, ABlankIdIsToldAndRefused) {
  const TestWindow window;
  const WNDPROC original = window.Procedure();
  for (const char* blank : {"", " \t", "　"}) {
    bool registered = true;
    EXPECT_EQ(test::TextOfBoxShownBy([&] {
                registered =
                    RegisterWindowHotKey({window.handle, MOD_CONTROL | MOD_ALT, 'R', [] {}, blank});
              }),
              "【窗口_热键注册】命令第5个参数【标识文本】不能为空文本");
    EXPECT_FALSE(registered);
  }
  EXPECT_EQ(window.Procedure(), original);
}

}  // namespace
}  // namespace app
