#include <gtest/gtest.h>

#include "platform/window.h"
#include "skin/core/background.h"
#include "skin/core/drawing.h"
#include "skin/core/geometry.h"
#include "skin/core/surface.h"
#include "skin/core/text_drawing.h"
#include "tests/support/desktop.h"
#include "tests/support/skin_fixture.h"

namespace skin {
namespace {

using test::Blend;
using test::IsNear;
using test::kThemeColor;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr RECT kLarge{20, 30, 220, 180};
constexpr RECT kSmall{10, 20, 90, 80};

static_assert(ColorRefToArgb(0xDDCA22, 120) == 0x7822CADD);
static_assert(ColorRefToArgb(0x02FFFFFF, 0) == 0x00FFFFFF);
static_assert(LoWord(-65520) == 16 && HiWord(-65520) == -1 && LoWord(0xFFFE) == 0xFFFE);
static_assert(PointParameter(0xFFFDFFFE).x == -2 && PointParameter(0xFFFDFFFE).y == -3);

COLORREF Behind(HWND control, POINT point) {
  return GetPixel(CreateControlBackground(control, WholeRectOf(control)).Get(), point.x, point.y);
}

// The pixels of a picture for which a condition holds.
template <typename Condition>
int CountPixels(HDC dc, Condition holds) {
  const SIZE size = SizeOf(dc);
  int count = 0;
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) count += holds(GetPixel(dc, x, y)) ? 1 : 0;
  }
  return count;
}

class PaintingTest : public test::SkinTest {
 protected:
  static HWND Child(HWND parent, const RECT& place, DWORD extendedStyle = 0) {
    return test::MakeControl(parent, "STATIC", "", 0, place, extendedStyle);
  }

  HWND Container(HWND parent, const RECT& place, ContainerSkinRecord container) {
    container.window = Child(parent, place);
    container.fillAlpha = 255;
    return host_.Record().containers.emplace_back(container).window;
  }

  // A background panel that shows green, with a yellow mark at 15, 25.
  HWND Panel() {
    const HWND panel = Child(host_.Window(), kLarge);
    test::FillSolid(panelPicture_.Get(), {0, 0, 200, 150}, kGreen);
    SetPixel(panelPicture_.Get(), 15, 25, kYellow);
    kIsBackgroundPanelProperty.Set(panel, true);
    kPanelPictureProperty.Set(panel, panelPicture_.Get());
    return panel;
  }

  test::SkinHost host_;
  MemoryDc panelPicture_ = MakeMemoryDC(200, 150);
};

TEST_F(PaintingTest, BackgroundLinesUpWithTheBackBuffer) {
  SetPixel(host_.Record().backBufferDC.Get(), 35, 57, kYellow);
  const HWND control = Child(Child(host_.Window(), kLarge), kSmall);
  EXPECT_EQ(Behind(control, {5, 7}), kYellow);
  EXPECT_EQ(Behind(control, {6, 7}), kThemeColor);
  EXPECT_EQ(GetPixel(CreateControlBackground(control, {2, 3, 20, 20}).Get(), 3, 4), kYellow);
  EXPECT_EQ(Behind(host_.Window(), {35, 57}), kYellow);
}

TEST_F(PaintingTest, ContainersTintThemselvesAndTheirChildren) {
  const HWND group = Container(host_.Window(), kLarge, {.fillColor = kRed, .isGroupBox = true});
  EXPECT_EQ(Behind(group, {50, 2}), kThemeColor) << "above the frame of a group box";
  EXPECT_EQ(Behind(group, {50, 20}), kRed);
  EXPECT_EQ(Behind(Child(group, kSmall), {0, 0}), kRed);

  const HWND inner = Container(group, kSmall, {.fillColor = kGreen, .isGroupBox = true});
  EXPECT_EQ(Behind(inner, {50, 2}), kGreen) << "a nested group box fills its whole rectangle";
  EXPECT_EQ(Behind(Child(Container(group, kSmall, {}), kSmall), {0, 0}), kThemeColor);
}

TEST_F(PaintingTest, PanelsGiveTheirPictureToWhatLiesInThem) {
  const HWND panel = Panel();
  EXPECT_EQ(Behind(panel, {15, 25}), kThemeColor);
  EXPECT_EQ(Behind(Child(panel, kSmall), {5, 5}), kYellow);

  const HWND painted = Container(panel, kSmall, {.fillColor = kRed, .painted = true});
  const HWND unpainted = Container(painted, kSmall, {.fillColor = kYellow});
  for (const HWND container : {painted, unpainted}) kPanelAboveProperty.Set(container, panel);
  EXPECT_EQ(Behind(unpainted, {1, 1}), kYellow);
  EXPECT_EQ(Behind(Child(unpainted, kSmall), {1, 1}), kRed);

  const HWND innerPanel = Child(panel, kSmall);
  kIsBackgroundPanelProperty.Set(innerPanel, true);
  kPanelAboveProperty.Set(innerPanel, panel);
  EXPECT_EQ(Behind(innerPanel, {5, 5}), kYellow);
}

TEST_F(PaintingTest, ControlWithoutASkinnedOwnerGetsNoBackgroundAndLeaksNone) {
  const platform::OwnedWindow plain = test::MakeWindow(100, 100);
  const HWND control = Child(plain.Get(), kSmall);
  const int objects = test::CountGdiObjects();
  EXPECT_FALSE(CreateControlBackground(control, kSmall));
  EXPECT_FALSE(MakeVeiledBackgroundDC(control));
  EXPECT_FALSE(Surface(control, kSmall));

  const HDC dc = MakeMemoryDC(5, 5).Detach();
  EXPECT_TRUE(ReleaseMemoryDC(dc));
  EXPECT_FALSE(ReleaseMemoryDC(dc));
  EXPECT_EQ(test::CountGdiObjects(), objects);
}

TEST_F(PaintingTest, VeilIsOpaqueUnlessControlsAreTransparent) {
  const HWND control = Child(host_.Window(), kSmall);
  const auto veiled = [&] {
    Surface surface(control, WholeRectOf(control));
    surface.Veil();
    return GetPixel(surface.Dc(), 5, 5);
  };
  const COLORREF faint = Blend(kThemeColor, kWhite, 160);
  EXPECT_EQ(veiled(), kWhite);
  EXPECT_TRUE(IsNear(GetPixel(MakeVeiledBackgroundDC(control).Get(), 5, 5), faint));
  SkinTransparentControls = true;
  EXPECT_TRUE(IsNear(veiled(), faint));
}

TEST_F(PaintingTest, KeyedCopyLeavesTheTargetWhereTheKeyIs) {
  const MemoryDc target = MakeMemoryDC(20, 20);
  test::FillSolid(target.Get(), {0, 0, 20, 20}, kGreen);
  Surface surface(Child(host_.Window(), kSmall), {0, 0, 20, 20});
  Fill(surface.Graphics(), MakeRectF(0, 0, 10, 20), ColorRefToArgb(kKeyColor));
  surface.CopyKeyedTo(target.Get());
  EXPECT_EQ(GetPixel(target.Get(), 9, 5), kGreen);
  EXPECT_EQ(GetPixel(target.Get(), 10, 5), kThemeColor);
}

TEST_F(PaintingTest, StampChangesWithWhateverChangesABackground) {
  const HWND control = Child(host_.Window(), kSmall);
  BackgroundStamp last = BackgroundStampOf(control);
  const auto changed = [&] { return std::exchange(last, BackgroundStampOf(control)) != last; };
  SetWindowPos(host_.Window(), nullptr, 200, 200, 0, 0, SWP_NOSIZE);
  EXPECT_FALSE(changed());
  MoveWindow(control, 11, 20, 80, 60, FALSE);
  EXPECT_TRUE(changed());
  MoveWindow(control, 11, 20, 80, 61, FALSE);
  EXPECT_TRUE(changed());
  SkinVeilAlpha = 0;
  EXPECT_TRUE(changed());
  ReplaceBackBuffer(host_.Record(), 10, 10);
  EXPECT_TRUE(changed());
}

TEST_F(PaintingTest, ClientDcSparesOnlyVisibleOpaqueChildren) {
  const HWND parent = Child(host_.Window(), kLarge);
  Child(parent, {0, 0, 10, 10});
  Child(parent, {20, 0, 30, 10}, WS_EX_TRANSPARENT);
  ShowWindow(Child(parent, {40, 0, 50, 10}), SW_HIDE);
  const auto dc = GetDCExcludingChildren(parent);
  EXPECT_FALSE(PtVisible(dc.Get(), 5, 5));
  EXPECT_TRUE(PtVisible(dc.Get(), 25, 5));
  EXPECT_TRUE(PtVisible(dc.Get(), 45, 5));
  EXPECT_FALSE(PtVisible(GetWindowDCExcludingChildren(parent).Get(), 25, 5));
}

TEST_F(PaintingTest, ClientAreaIsFoundInsideBordersAndScrollBars) {
  const HWND edit = test::MakeControl(
      host_.Window(), "EDIT", "", ES_MULTILINE | WS_VSCROLL | WS_HSCROLL, kLarge, WS_EX_CLIENTEDGE);
  const RECT expected{2, 2, 200 - 2 - 17, 150 - 2 - 17};
  const RECT client = GetClientRectInWindow(edit);
  EXPECT_TRUE(EqualRect(&client, &expected));
}

TEST_F(PaintingTest, CornerSizeIsClampedAndLargerAtTheBottomRight) {
  const struct {
    int asked;
    float size;
  } cases[] = {{-3, 1}, {20, 20}, {150, 100}};
  for (const auto& [asked, size] : cases) {
    std::vector<gp::PointF> points;
    RoundRectPath(10, 10, 300, 200, asked).GetPathPoints(points);
    ASSERT_GE(points.size(), 8U);
    EXPECT_NEAR(points[0].x, 310 - size / 2, 0.01);
    EXPECT_NEAR(points[4].y, 210 - (size + 1) / 2, 0.01);
  }
}

TEST_F(PaintingTest, TextWidthGrowsWithTextAndSize) {
  EXPECT_EQ(MeasureTextWidth("", {kDefaultFontFace, 12}), 1);
  EXPECT_NEAR(MeasureTextWidth("第一章", {kDefaultFontFace, 12}), 39, 4);
  EXPECT_NEAR(MeasureTextWidth("第一章", {kDefaultFontFace, 24}), 78, 7);
}

TEST_F(PaintingTest, LineBreakLeavesNoMark) {
  const auto ink = [](const char* text) {
    const MemoryDc dc = MakeMemoryDC(60, 50);
    gp::GpGraphics graphics(dc.Get());
    DrawPlainText(graphics, text, {0, 0, 60, 50}, {.color = kWhite});
    return CountPixels(dc.Get(), [](COLORREF color) { return color != kBlack; });
  };
  EXPECT_EQ(ink("上\r\n下"), ink("上\n下"));
}

TEST_F(PaintingTest, HaloTextsHaveTheirColourInsideTheirHalo) {
  for (const auto draw : {DrawHaloText, DrawDialogTitleText}) {
    for (const int blur : {0, 4, 50}) {
      const MemoryDc dc = MakeMemoryDC(120, 70);
      gp::GpGraphics graphics(dc.Get());
      draw(graphics, "写作助手", {5, 5, 110, 45}, {.font = {"黑体", 20}, .color = kRed},
           {.color = kGreen, .blur = blur});
      EXPECT_GT(CountPixels(dc.Get(), [](COLORREF c) { return GetRValue(c) > 200; }), 100) << blur;
      EXPECT_GT(CountPixels(dc.Get(), [](COLORREF c) { return GetGValue(c) > 30; }), 100) << blur;
    }
  }
}

TEST_F(PaintingTest, UnreadablePictureDrawsNothingAndAReplacedOneStaysGood) {
  const MemoryDc dc = MakeMemoryDC(8, 8);
  gp::GpGraphics graphics(dc.Get());
  Picture(platform::AsBytes("no picture")).Draw(graphics, 0, 0, 8, 8);
  EXPECT_EQ(GetPixel(dc.Get(), 2, 2), kBlack);

  SetSkinBackgroundPicture(Picture(test::SolidPicture(4, 4, kRed)));
  const Picture held = SkinBackgroundPicture();
  SetSkinBackgroundPicture({});
  held.Draw(graphics, 1, 1);
  EXPECT_EQ(CountPixels(dc.Get(), [](COLORREF color) { return color == kRed; }), 16);
}

}  // namespace
}  // namespace skin
