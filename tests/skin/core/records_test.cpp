#include <windows.h>

#include <commctrl.h>

#include <atomic>
#include <future>

#include <gtest/gtest.h>

#include "skin/core/background.h"
#include "skin/core/buttons.h"
#include "skin/core/drawing.h"
#include "skin/core/geometry.h"
#include "skin/core/module.h"
#include "skin/core/paint_permit.h"
#include "skin/core/skinned_control.h"
#include "skin/core/surface.h"
#include "tests/support/desktop.h"
#include "tests/support/skin_fixture.h"

namespace skin {
namespace {

constexpr RECT kPlace{10, 10, 90, 35};

INT_PTR PropertyOf(HWND window, const char* name) {
  return reinterpret_cast<INT_PTR>(GetPropA(window, name));
}

LRESULT CALLBACK SeeThroughProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return PassOn(window, message, wParam, lParam, kTransparentProperties);
}

// A window with two buttons, of which the second is see-through as well.
struct Furnished : test::SkinHost {
  Furnished() {
    SkinPushButtons(Record(), Window());
    RegisterControl(Record(), &SkinWindowRecord::transparentControls, {.window = second},
                    SeeThroughProc);
  }

  HWND first = Add("BUTTON", "一", 0, kPlace);
  HWND second = Add("BUTTON", "二", 0, kPlace);
};

void ExpectNumbered(const Furnished& host, int index) {
  EXPECT_EQ(FindSkinRecord(host.Window()), index);
  EXPECT_EQ(PropertyOf(host.Window(), "Hw_lbID"), index);
  EXPECT_EQ(PropertyOf(host.first, "Hw_FuID"), index);
  EXPECT_EQ(PropertyOf(host.second, "Hw_FuID"), index);
  EXPECT_EQ(PropertyOf(host.second, "Kj_FuID"), index);
  EXPECT_EQ(PropertyOf(host.first, "Hw_lbID"), 1);
  EXPECT_EQ(PropertyOf(host.second, "Hw_lbID"), 2);
  EXPECT_EQ(PropertyOf(host.second, "Kj_lbID"), 1);
}

using RecordsTest = test::SkinTest;

TEST_F(RecordsTest, ReleasingTheFirstOfThreeRenumbersTheOthersAndTheirControls) {
  Furnished a, b, c;
  ExpectNumbered(c, 3);
  const SkinWindowRecord* address = &c.Record();
  a.Close();
  ExpectNumbered(b, 1);
  ExpectNumbered(c, 2);
  EXPECT_EQ(FindControl(c.second, &SkinWindowRecord::buttons).record.get(), address);
  c.Close();
  ExpectNumbered(b, 1);
}

TEST_F(RecordsTest, NothingIsSkinnedTwice) {
  const Furnished host;
  EXPECT_EQ(AddSkinRecord(host.Window()), nullptr);
  EXPECT_EQ(RegisterControl(host.Record(), &SkinWindowRecord::edits, {.window = host.first},
                            ButtonSkinProc),
            nullptr);
  SkinPushButtons(host.Record(), host.Window());
  EXPECT_EQ(host.Record().buttons.size(), 2U);
  EXPECT_TRUE(host.Record().edits.empty());
  ExpectNumbered(host, 1);
}

TEST_F(RecordsTest, WrongIndexesPassTheMessageOn) {
  const Furnished host, other;
  const struct {
    int owner, index;
  } cases[] = {{0, 1}, {3, 1}, {-1, 1}, {2, 1}, {1, 0}, {1, 2}, {1, 3}};
  for (const auto& [owner, index] : cases) {
    kSkinProperties.ownerIndex.Set(host.first, owner);
    kSkinProperties.index.Set(host.first, index);
    EXPECT_FALSE(FindControl(host.first, &SkinWindowRecord::buttons)) << owner << ", " << index;
    SetWindowTextA(host.first, "新");
    EXPECT_EQ(GetWindowTextLengthW(host.first), 1);
    SetWindowTextA(host.first, "");
  }
  EXPECT_EQ(host.Record().buttons[0].caption, "一");
  EXPECT_EQ(host.Record().buttons[1].caption, "二");
  EXPECT_EQ(other.Record().buttons[0].caption, "一");
}

TEST_F(RecordsTest, LookUpsHoldWhileAnotherThreadRenumbers) {
  constexpr int kRounds = 20;
  const auto churn = [] {
    int misses = 0;
    for (int round = 0; round < kRounds; ++round) {
      const Furnished host;
      for (int look = 0; look < 100; ++look) {
        if (!FindControl(host.second, &SkinWindowRecord::buttons)) ++misses;
      }
    }
    return misses;
  };
  auto first = std::async(std::launch::async, churn);
  auto second = std::async(std::launch::async, churn);
  EXPECT_EQ(first.get() + second.get(), 0);
  EXPECT_TRUE(AllSkinRecords().empty());
}

TEST_F(RecordsTest, OpeningHoveringAndClosingWindowsLeavesNothingBehind) {
  const auto use = [] {
    const Furnished host;
    SkinWindowRecord& record = host.Record();
    record.titleToolTip.Create(host.Window());
    record.titleToolTip.Create(host.Window());  // the second takes the place of the first
    record.titleToolTip.AddTool(kPlace, "关闭", 1);
    record.buttons[0].toolTip.Create(host.first);
    record.buttons[0].toolTip.AddTool(WholeRectOf(host.first), "一", 1);
    record.titleCacheDC = MakeMemoryDC(10, 10);
    record.controlBrushes[host.first].brush.Reset(CreateSolidBrush(kGrey));
    ReplaceBackBuffer(record, 20, 20);
    EXPECT_EQ(GetPropA(host.Window(), "Ck_wtjbdx"),
              GetCurrentObject(record.backBufferDC.Get(), OBJ_BITMAP));
    EXPECT_EQ(test::CountToolTips(), 2);
    test::MoveMouse(host.first, {5, 5});
    test::MoveMouse(host.Window(), {150, 150});
  };
  use();
  const int objects = test::CountGdiObjects();
  constexpr int kRounds = 10;
  for (int round = 0; round < kRounds; ++round) use();
  EXPECT_EQ(test::CountToolTips(), 0);
  EXPECT_EQ(test::CountGdiObjects(), objects);
}

TEST_F(RecordsTest, DetachingWaitsForAPainterAndThenNothingIsSkinned) {
  const Furnished host;
  const Picture picture = Picture::BuiltIn("check_box");
  EXPECT_EQ(picture.Size().cx, 13);
  std::promise<void> started;
  std::atomic<bool> finished = false;
  const auto painter = std::async(std::launch::async, [&] {
    const PaintPermit permit;
    started.set_value();
    EXPECT_TRUE(test::WaitUntil([] { return !PaintPermit(); }));
    finished = true;
  });
  started.get_future().wait();
  DetachAllSkinnedWindows();

  EXPECT_TRUE(finished);
  EXPECT_NE(GetWindowLongPtrW(host.second, GWLP_WNDPROC),
            reinterpret_cast<LONG_PTR>(ButtonSkinProc));
  EXPECT_EQ(AddSkinRecord(host.Window()), nullptr);
  EXPECT_FALSE(Surface(host.first, kPlace));
  EXPECT_EQ(picture.Size().cx, 0);
}

TEST_F(RecordsTest, ToolTipKeepsItsTools) {
  const test::SkinHost host;
  ToolTip tip;
  tip.AddTool(kPlace, "早", 1);
  const HWND control = tip.Create(host.Window());
  tip.AddTool({}, "关闭", 1);
  tip.AddTool({}, "帮助", 2);
  tip.AddCallbackTool({}, 3);
  tip.DeleteTool(1);
  tip.SetToolRect(2, kPlace);
  tip.UpdateText(2, "最小化");

  EXPECT_EQ(SendMessageA(control, TTM_GETTOOLCOUNT, 0, 0), 2);
  char text[80] = {};
  TOOLINFOA tool{.cbSize = TTTOOLINFOA_V1_SIZE, .hwnd = host.Window(), .uId = 2, .lpszText = text};
  ASSERT_TRUE(SendMessageA(control, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool)));
  EXPECT_STREQ(text, "最小化");
  EXPECT_TRUE(EqualRect(&tool.rect, &kPlace));
  EXPECT_TRUE(tool.uFlags & TTF_SUBCLASS);
}

}  // namespace
}  // namespace skin
