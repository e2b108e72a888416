#include "skin/core/buttons.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window.h"
#include "skin/core/background.h"
#include "skin/core/button_painters.h"
#include "skin/core/drawing.h"
#include "skin/core/skinned_control.h"
#include "tests/support/desktop.h"
#include "tests/support/skin_fixture.h"

namespace skin {
namespace {

using test::Blend;
using test::IsNear;
using test::kThemeColor;
using test::Shows;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kSilver = RGB(192, 192, 192);
constexpr COLORREF kEmptyBoxFrame = RGB(7, 14, 22);
constexpr COLORREF kCheckedBoxFrame = RGB(24, 81, 132);
constexpr int kWidth = 90;
constexpr int kHeight = 37;
constexpr POINT kLeftEdge{0, kHeight / 2};

using Painter = decltype(&PaintPushButton);

// What a control has drawn by now, which the screen may show only later.
COLORREF DrawnAt(HWND control, POINT point) {
  return GetPixel(platform::WindowDc(control).Get(), point.x, point.y);
}

class ButtonsTest : public test::SkinTest {
 protected:
  ButtonsTest() { SkinAccentColor = kRed; }

  SkinButtonEntry& Add(SkinButtonKind kind, const std::string& caption = "", DWORD style = 0) {
    const int top = 5 + (kHeight + 5) * static_cast<int>(host_.Record().buttons.size());
    const HWND button = host_.Add("BUTTON", caption, style, {5, top, 5 + kWidth, top + kHeight});
    return *SkinButton(host_.Record(), button, kind);
  }

  static MemoryDc Look(Painter paint, const SkinButtonEntry& button, UINT state) {
    MemoryDc dc = MakeMemoryDC(kWidth, kHeight);
    paint(button, dc.Get(), state, {0, 0, kWidth, kHeight});
    return dc;
  }

  static COLORREF PixelIn(Painter paint, const SkinButtonEntry& button, UINT state, POINT point) {
    return GetPixel(Look(paint, button, state).Get(), point.x, point.y);
  }

  // The rectangle around all pixels of about this colour.
  static RECT Extent(const MemoryDc& dc, COLORREF color) {
    RECT extent{};
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const RECT pixel{x, y, x + 1, y + 1};
        if (IsNear(GetPixel(dc.Get(), x, y), color, 90)) UnionRect(&extent, &extent, &pixel);
      }
    }
    return extent;
  }

  test::SkinHost host_{720, 400};
};

TEST_F(ButtonsTest, PassTakesOnlyPushButtonsAndOnlyWhenSwitchedOn) {
  std::vector<HWND> byType;
  for (DWORD type = 0; type <= BS_TYPEMASK; ++type) {
    byType.push_back(host_.Add("BUTTON", "确定", type, {0, 0, 50, 20}));
  }
  SkinChildControls = false;
  SkinPushButtons(host_.Record(), host_.Window());
  EXPECT_TRUE(host_.Record().buttons.empty());

  SkinChildControls = true;
  SkinPushButtons(host_.Record(), host_.Window());
  for (DWORD type = 0; type <= BS_TYPEMASK; ++type) {
    const bool push = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_USERBUTTON;
    EXPECT_EQ(FindButtonEntry(host_.Record(), byType[type]) != 0, push) << type;
    EXPECT_EQ(platform::StyleOf(byType[type]) & BS_TYPEMASK, push ? BS_OWNERDRAW : type);
  }
}

TEST_F(ButtonsTest, FontIsReadWithoutBeingTakenAway) {
  const HWND button = host_.Add("BUTTON", "", 0, {0, 0, 50, 20});
  const platform::OwnedFont font(
      CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, TRUE, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "黑体"));
  SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
  const FontSpec read = GetControlFont(button);
  EXPECT_FALSE(read.face.empty());
  EXPECT_NEAR(read.size, 20, 1);
  EXPECT_EQ(read.style, gp::FontStyleBold | gp::FontStyleUnderline);
  EXPECT_EQ(GetObjectType(font.Get()), DWORD{OBJ_FONT});
}

TEST_F(ButtonsTest, PushButtonShowsEachState) {
  const SkinButtonEntry& button = Add(SkinButtonKind::Push);
  const auto pixel = [&](UINT state, POINT at) {
    return PixelIn(PaintPushButton, button, state, at);
  };
  const COLORREF body = Blend(Blend(kThemeColor, kWhite, 120), kGrey, 36);
  EXPECT_TRUE(IsNear(pixel(0, {45, 22}), body, 10));
  EXPECT_EQ(pixel(0, {0, 0}), kThemeColor) << "the corner is rounded";
  EXPECT_TRUE(IsNear(pixel(0, {0, 22}), Blend(body, kBlack, 120), 6));
  EXPECT_EQ(pixel(ODS_HOTLIGHT | ODS_FOCUS, kLeftEdge), kRed);
  EXPECT_TRUE(IsNear(pixel(ODS_FOCUS, {1, 22}), Blend(body, kGlowColor, 150), 30));
  EXPECT_TRUE(IsNear(pixel(ODS_SELECTED, {45, 3}), Blend(pixel(0, {45, 3}), kRed, 60), 6));
  EXPECT_EQ(pixel(ODS_DISABLED | ODS_HOTLIGHT, {0, 0}), kSilver);
}

TEST_F(ButtonsTest, CaptionFollowsTheTextAndItsColour) {
  const SkinButtonEntry& button = Add(SkinButtonKind::Push, "国");
  kTextColorProperty.Set(button.window, kGreen);
  const auto caption = [&] { return Extent(Look(PaintPushButton, button, 0), kGreen); };
  const RECT one = caption();
  EXPECT_NEAR((one.left + one.right) / 2.0, kWidth / 2.0, 2);
  EXPECT_NEAR((one.top + one.bottom) / 2.0, kHeight / 2.0 + 2, 2);

  SetWindowTextA(button.window, "国国国");
  EXPECT_GT(platform::Width(caption()), 2 * platform::Width(one));
  SendMessageA(button.window, WM_SETTEXT, 0, 0);
  EXPECT_EQ(platform::Width(caption()), 0);
}

TEST_F(ButtonsTest, IconGoesWhereItsLayoutSays) {
  SkinButtonEntry& button = Add(SkinButtonKind::Icon);
  button.normalPicture = Picture(test::SolidPicture(32, 32, kGreen));
  const struct {
    int layout;
    const char* caption;
    RECT place;
  } cases[] = {{0, "上", {36, 2, 54, 20}}, {1, "左", {3, 4, 32, 33}}, {1, "", {31, 4, 60, 33}}};
  for (const auto& [layout, caption, place] : cases) {
    button.iconLayout = layout;
    button.caption = caption;
    const RECT icon = Extent(Look(PaintIconButton, button, 0), kGreen);
    EXPECT_NEAR(icon.left, place.left, 1) << layout << caption;
    EXPECT_NEAR(icon.top, place.top, 1) << layout << caption;
    EXPECT_NEAR(icon.right, place.right, 1) << layout << caption;
  }
  EXPECT_EQ(PixelIn(PaintIconButton, button, ODS_SELECTED, kLeftEdge), kThemeColor);
  EXPECT_TRUE(IsNear(PixelIn(PaintIconButton, button, ODS_FOCUS, kLeftEdge),
                     Blend(kThemeColor, kBlack, 60)));
}

TEST_F(ButtonsTest, PictureButtonFramesTheStatesThatHaveNoPicture) {
  SkinButtonEntry& button = Add(SkinButtonKind::Picture);
  button.normalPicture = Picture(test::SolidPicture(30, 30, kGreen));
  const struct {
    UINT state;
    Picture& picture;
  } cases[] = {{ODS_SELECTED, button.pressedPicture},
               {ODS_HOTLIGHT | ODS_SELECTED, button.hoverPicture},
               {ODS_DISABLED | ODS_HOTLIGHT, button.disabledPicture}};
  for (const auto& [state, picture] : cases) {
    EXPECT_EQ(PixelIn(PaintPictureButton, button, state, {2, 2}), kGreen);
    EXPECT_NE(PixelIn(PaintPictureButton, button, state, kLeftEdge), kThemeColor);
    picture = Picture(test::SolidPicture(30, 30, kSilver));
    EXPECT_EQ(PixelIn(PaintPictureButton, button, state, {2, 2}), kSilver);
    EXPECT_EQ(PixelIn(PaintPictureButton, button, state, kLeftEdge), kThemeColor);
  }
}

TEST_F(ButtonsTest, CheckBoxAndRadioButtonShowAClickAndKeepTheirSkin) {
  const HWND box = Add(SkinButtonKind::CheckBox, "自动保存", BS_AUTOCHECKBOX).window;
  const HWND radio = Add(SkinButtonKind::Radio, "男", BS_AUTORADIOBUTTON).window;
  EXPECT_TRUE(Shows(box, kLeftEdge, kEmptyBoxFrame, 8));
  test::Click(box);
  test::MoveMouse(host_.Window(), {300, 300});
  EXPECT_TRUE(Shows(box, kLeftEdge, kCheckedBoxFrame));
  SendMessageW(box, BM_SETCHECK, BST_UNCHECKED, 0);
  EXPECT_TRUE(IsNear(DrawnAt(box, kLeftEdge), kEmptyBoxFrame, 8)) << "at once";

  const POINT dot{7, kHeight / 2 + 2};
  const int emptyRed = GetRValue(DrawnAt(radio, dot));
  test::Click(radio);
  EXPECT_TRUE(test::WaitUntil([&] { return GetRValue(DrawnAt(radio, dot)) < emptyRed - 60; }));

  SetWindowTextA(box, "保存");
  EnableWindow(box, FALSE);
  EXPECT_EQ(DrawnAt(box, {kWidth - 5, 5}), kThemeColor);
}

TEST_F(ButtonsTest, CheckBoxAndRadioButtonGlowWhenHot) {
  struct Case {
    SkinButtonKind kind;
    Painter paint;
    DWORD style;
  };
  for (const auto& [kind, paint, style] :
       {Case{SkinButtonKind::CheckBox, PaintCheckBox, BS_AUTOCHECKBOX},
        Case{SkinButtonKind::Radio, PaintRadioButton, BS_AUTORADIOBUTTON}}) {
    const SkinButtonEntry& button = Add(kind, "自动保存", style);
    const MemoryDc rest = Look(paint, button, 0);
    const MemoryDc hot = Look(paint, button, ODS_HOTLIGHT);
    int changed = 0;  // on the box or the ring, left of the caption
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < 16; ++x)
        changed += GetPixel(rest.Get(), x, y) != GetPixel(hot.Get(), x, y);
    }
    EXPECT_GT(changed, 20) << static_cast<int>(kind);
  }
}

TEST_F(ButtonsTest, ButtonIsHotOnceWhileTheMouseIsOverIt) {
  const HWND first = Add(SkinButtonKind::Push).window;
  const HWND second = Add(SkinButtonKind::Push).window;
  UpdateWindow(host_.Window());
  const COLORREF rest = DrawnAt(first, kLeftEdge);
  test::MoveMouse(first, {20, 10});
  EXPECT_TRUE(Shows(first, kLeftEdge, kRed));

  SkinAccentColor = kGreen;
  SendMessageW(first, WM_MOUSEMOVE, 0, MAKELPARAM(21, 10));
  EXPECT_EQ(DrawnAt(first, kLeftEdge), kRed) << "a move within it does not repaint";

  test::MoveMouse(second, {20, 10});
  EXPECT_TRUE(Shows(second, kLeftEdge, kGreen));
  EXPECT_TRUE(Shows(first, kLeftEdge, rest));
}

TEST_F(ButtonsTest, HoverTellsFamiliesAndEditParentsApart) {
  SkinWindowRecord& record = host_.Record();
  const HWND outer = host_.Add("EDIT", "", 0, {0, 0, 50, 20});
  const HWND inner = test::MakeControl(outer, "EDIT", "", 0, {0, 0, 10, 10});
  EXPECT_TRUE(TrackHover(record, outer, 1, HoverFamily::Button));
  EXPECT_TRUE(TrackHover(record, outer, 1, HoverFamily::Edit));
  EXPECT_FALSE(TrackHover(record, outer, 1, HoverFamily::Edit));
  EXPECT_TRUE(TrackHover(record, inner, 1, HoverFamily::Edit));
}

TEST_F(ButtonsTest, DisabledButtonStaysGreyWhenTheMouseLeaves) {
  const HWND button = Add(SkinButtonKind::Push).window;
  EnableWindow(button, FALSE);
  EXPECT_TRUE(Shows(button, {0, 0}, kSilver));
  SendMessageW(button, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(DrawnAt(button, {0, 0}), kSilver);
}

TEST_F(ButtonsTest, DoubleClickNeverReachesTheButton) {
  const HWND box = Add(SkinButtonKind::CheckBox, "", BS_AUTOCHECKBOX).window;
  SendMessageW(box, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(box, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

// Also makes the sheet on which a person can look at every kind in every state.
TEST_F(ButtonsTest, PaintingEveryLookLeaksNothing) {
  SkinAccentColor = kDefaultAccentColor;
  std::vector<std::pair<Painter, const SkinButtonEntry*>> rows;
  const auto row = [&](Painter paint, SkinButtonKind kind, const char* caption,
                       DWORD style = 0) -> SkinButtonEntry& {
    SkinButtonEntry& button = Add(kind, caption, style);
    button.normalPicture = Picture::BuiltIn("bold_on");
    rows.emplace_back(paint, &button);
    return button;
  };
  row(PaintPushButton, SkinButtonKind::Push, "确定");
  row(PaintIconButton, SkinButtonKind::Icon, "很长很长很长很长的标题");
  row(PaintIconButton, SkinButtonKind::Icon, "图标").iconLayout = 1;
  row(PaintPictureButton, SkinButtonKind::Picture, "");
  for (const WPARAM check : {BST_UNCHECKED, BST_CHECKED}) {
    const HWND radio = row(PaintRadioButton, SkinButtonKind::Radio, "单选", BS_RADIOBUTTON).window;
    const HWND box = row(PaintCheckBox, SkinButtonKind::CheckBox, "复选", BS_CHECKBOX).window;
    for (const HWND button : {radio, box}) SendMessageW(button, BM_SETCHECK, check, 0);
  }

  const auto paintSheet = [&] {
    const platform::WindowDc sheet(host_.Window());
    for (int y = 5; const auto& [paint, button] : rows) {
      for (int x = 105; const int state : {0, ODS_HOTLIGHT, ODS_FOCUS, ODS_SELECTED,
                                           ODS_HOTLIGHT | ODS_SELECTED, ODS_DISABLED}) {
        BitBlt(sheet.Get(), x, y, kWidth, kHeight, Look(paint, *button, state).Get(), 0, 0,
               SRCCOPY);
        x += kWidth + 10;
      }
      y += kHeight + 5;
    }
  };
  ASSERT_TRUE(Shows(host_.Window(), {700, 390}, kThemeColor));
  test::Pump();
  paintSheet();
  const int objects = test::CountGdiObjects();
  paintSheet();
  EXPECT_EQ(test::CountGdiObjects(), objects);
  test::SaveScreenshot("buttons", host_.Window());
}

}  // namespace
}  // namespace skin
