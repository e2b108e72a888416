// Every family of control skins in one window, opaque and see-through: what each registers, and the
// look of its telling states on the screen.
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window.h"
#include "skin/controls/passes.h"
#include "skin/core/buttons.h"
#include "skin/core/drawing.h"
#include "skin/core/geometry.h"
#include "skin/core/record_list.h"
#include "skin/core/settings.h"
#include "skin/core/skinned_control.h"
#include "tests/skin/controls/gallery.h"
#include "tests/support/desktop.h"

namespace skin {
namespace {

using test::Blend;
using test::CountNear;
using test::CountReddish;
using test::Gallery;
using test::IsNear;
using test::kAccent;
using test::PixelOf;
using test::Shows;

// Red and blue are equal, so the value reads the same in the byte order of COLORREF as in that of
// RGB.
constexpr COLORREF kMagenta = 0xFF00FF;
constexpr COLORREF kEmptyBoxFrame = RGB(7, 14, 22);
constexpr COLORREF kCheckedBoxFrame = RGB(24, 81, 132);

// Red less the mean of green and blue: RGB(200, 100, 50) gives 200 - 75 = 125. Any grey gives 0,
// so a pixel that merely gets lighter or darker without a tint does not count as redder. The
// result can be negative.
int Redness(COLORREF color) { return GetRValue(color) - (GetGValue(color) + GetBValue(color)) / 2; }
int Brightness(COLORREF color) { return GetRValue(color) + GetGValue(color) + GetBValue(color); }

// Measures the whole window with its border, not the client area, since the tests also look at the
// frame, at x = 0.
SIZE SizeOf(HWND window) {
  const RECT rect = platform::WindowRectOf(window);
  return {platform::Width(rect), platform::Height(rect)};
}

// Global because a hook procedure gets no pointer to the test. The value outlives a test, so
// whoever counts has to set it to 0 first.
int paints = 0;

// Sees messages as the thread takes them from its queue. A paint forced by UpdateWindow or
// RDW_UPDATENOW goes straight to the window procedure and is not counted. Whatever the code is,
// the call is passed on to the next hook.
LRESULT CALLBACK CountPaints(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && reinterpret_cast<const MSG*>(lParam)->message == WM_PAINT) ++paints;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Starts at the window's own corner, not at its place on the screen, as the pixel helpers expect.
RECT Whole(HWND window) { return {0, 0, SizeOf(window).cx, SizeOf(window).cy}; }

// Googletest makes a new fixture for each test, and with it a new gallery, so a test may check
// boxes, move the progress bar or even close the window without putting anything back.
class FamiliesTest : public test::GalleryTest {
 protected:
  // Nothing hot and nothing focused.
  void AtRest() {
    // The focus goes to the gallery window itself and the mouse to a spot away from the controls.
    // Settling comes last, so that the repaints which both moves cause are done before a test
    // reads pixels.
    SetFocus(gallery_.Window());
    test::MoveMouse(gallery_.Window(), {620, 320});
    Settle();
  }

  // With a tolerance of 0 a single pixel of exactly this colour anywhere in the window fails the
  // test, while shades close to it pass.
  void ExpectNoMagenta(const char* when) {
    EXPECT_EQ(CountNear(gallery_.Window(), Whole(gallery_.Window()), kMagenta, 0), 0) << when;
  }

  Gallery gallery_;
};

TEST_P(FamiliesTest, EveryControlIsRegisteredInItsOwnFamilyOnce) {
  SkinWindowRecord& record = *RecordOf(gallery_.Window());
  // These three windows are made by their parent controls and not by the gallery, so they have to
  // be looked up by class.
  const HWND innerEdit = FindWindowExA(gallery_.dropDown, nullptr, "Edit", nullptr);
  const HWND dropList = FindWindowExA(gallery_.simpleCombo, nullptr, "ComboLBox", nullptr);
  const HWND viewHeader = FindWindowExA(gallery_.listView, nullptr, WC_HEADERA, nullptr);
  ASSERT_TRUE(innerEdit && dropList && viewHeader);
  // Adds up all the families, so that a second pass is caught even if it puts a control into a
  // different family from the first.
  const auto count = [&] {
    return record.buttons.size() + record.edits.size() + record.comboBoxes.size() +
           record.trackbars.size() + record.progressBars.size() + record.upDowns.size() +
           record.headers.size() + record.lists.size() + record.statics.size() +
           record.transparentControls.size() + record.containers.size();
  };
  const struct {
    const char* family;
    int index;
  } cases[] = {
      {"check box", FindButtonEntry(record, gallery_.checkBox)},
      {"radio button", FindButtonEntry(record, gallery_.radioButton)},
      {"check box in a group box", FindButtonEntry(record, gallery_.boxedCheckBox)},
      {"edit", IndexInFamily(record.edits, gallery_.edit)},
      {"multi-line edit", IndexInFamily(record.edits, gallery_.memo)},
      {"drop-down combo box", IndexInFamily(record.comboBoxes, gallery_.dropDown)},
      {"drop-down list", IndexInFamily(record.comboBoxes, gallery_.dropDownList)},
      {"simple combo box", IndexInFamily(record.comboBoxes, gallery_.simpleCombo)},
      {"trackbar", IndexInFamily(record.trackbars, gallery_.trackbar)},
      {"progress bar", IndexInFamily(record.progressBars, gallery_.progressBar)},
      {"up-down", IndexInFamily(record.upDowns, gallery_.upDown)},
      {"header", IndexInFamily(record.headers, gallery_.header)},
      {"list view's header", IndexInFamily(record.headers, viewHeader)},
      {"list box", IndexInFamily(record.lists, gallery_.listBox)},
      {"drop list", IndexInFamily(record.lists, dropList)},
      {"list view", IndexInFamily(record.lists, gallery_.listView)},
      {"tree view", IndexInFamily(record.lists, gallery_.treeView)},
      {"IP address", IndexInFamily(record.lists, gallery_.ipAddress)},
      {"date and time", IndexInFamily(record.lists, gallery_.dateTime)},
      {"static", IndexInFamily(record.statics, gallery_.label)},
      {"toolbar", IndexInFamily(record.transparentControls, gallery_.toolbar)},
      {"hot-key control", IndexInFamily(record.transparentControls, gallery_.hotKey)},
      {"group box", IndexInFamily(record.containers, gallery_.groupBox)},
  };
  // Entries count from 1; an index of 0 means that the control was not found.
  for (const auto& [family, index] : cases) EXPECT_GE(index, 1) << family;
  EXPECT_EQ(IndexInFamily(record.lists, dropList), 2) << "in the order of the passes";
  EXPECT_EQ(IndexInFamily(record.lists, gallery_.listView), 3);
  EXPECT_EQ(IndexInFamily(record.edits, innerEdit) != 0, SeeThrough())
      << "a combo box's edit is skinned only when controls are see-through";
  // The check box inside the group box must belong to the record of the top window, however deep
  // it is nested.
  EXPECT_EQ(kSkinProperties.ownerIndex.Of(gallery_.boxedCheckBox),
            FindSkinRecord(gallery_.Window()));
  // The index is kept twice, as a property of the control and as its place in the record's list,
  // and the two must agree.
  EXPECT_EQ(kSkinProperties.index.Of(gallery_.memo), IndexInFamily(record.edits, gallery_.memo));
  EXPECT_EQ(kTransparentProperties.index.Of(gallery_.toolbar), 1);

  const auto before = count();
  RunControlPasses(record, gallery_.Window());
  // The group box gets a pass of its own, as its children too must not be registered again.
  RunControlPasses(record, gallery_.groupBox);
  EXPECT_EQ(count(), before) << "a second pass must not skin a control twice";
  test::Click(gallery_.edit);
  test::Type("字");
  EXPECT_EQ(platform::TextOf(gallery_.edit), "字") << "the edit still works after a second pass";
}

// Column 0 is the frame and column 1 the first pixel within it, except when the edit is hot and
// the frame covers both. Reading the two columns together therefore tells the states apart:
// darkened at rest, accented with the focus, accented and two wide under the mouse.
TEST_P(FamiliesTest, EditShowsRestFocusAndHover) {
  const HWND edit = gallery_.edit;
  const int middle = SizeOf(edit).cy / 2;
  const COLORREF veiled = Veiled();
  AtRest();
  EXPECT_TRUE(Shows(edit, {0, middle}, Blend(veiled, kBlack, 80), 6));
  EXPECT_TRUE(Shows(edit, {1, middle}, veiled, 6));
  EXPECT_TRUE(Shows(edit, {SizeOf(edit).cx - 8, middle}, veiled, 6)) << "the client area";

  SetFocus(edit);
  EXPECT_TRUE(Shows(edit, {0, middle}, Blend(veiled, kAccent, 180), 6));
  EXPECT_TRUE(Shows(edit, {1, middle}, veiled, 6));
  SetFocus(gallery_.memo);  // as a key does it: no mouse leaves the edit to repaint it
  EXPECT_TRUE(Shows(edit, {0, middle}, Blend(veiled, kBlack, 80), 6)) << "the focus has left";
  // The edit has the focus again before the mouse comes, so the next check shows that hover wins
  // over focus: focus alone would leave column 1 veiled.
  SetFocus(edit);

  test::MoveMouse(edit, {40, middle});
  EXPECT_TRUE(Shows(edit, {1, middle}, Blend(veiled, kAccent, 180), 6)) << "hot is two wide";
  ExpectNoMagenta("over an edit");
  AtRest();
  EXPECT_TRUE(Shows(edit, {0, middle}, Blend(veiled, kBlack, 80), 6));
}

TEST_P(FamiliesTest, ComboBoxesShowHoverAndKeepTheirChildren) {
  const HWND list = gallery_.dropDownList;
  const SIZE size = SizeOf(list);
  const COLORREF veiled = Veiled();
  AtRest();
  EXPECT_TRUE(Shows(list, {0, size.cy / 2}, Blend(veiled, kBlack, 80), 6));
  // The arrow is looked for in the strip from 19 to 2 pixels off the right edge. The text is
  // looked for up to 20 pixels off it, so that neither count takes in the dark pixels of the
  // other.
  EXPECT_GT(CountNear(list, {size.cx - 19, 2, size.cx - 2, size.cy - 2}, kBlack, 40), 8)
      << "the arrow";
  EXPECT_GT(CountNear(list, {2, 2, size.cx - 20, size.cy - 2}, kBlack, 60), 10) << "the text";

  test::MoveMouse(list, {20, size.cy / 2});
  EXPECT_TRUE(Shows(list, {0, size.cy / 2}, Blend(veiled, kAccent, 200), 6));
  ExpectNoMagenta("over a combo box");
  AtRest();
  EXPECT_TRUE(Shows(list, {0, size.cy / 2}, Blend(veiled, kBlack, 80), 6));
  // Focus and hover give the frame the same colour, so the mouse must be away before this step, or
  // the check would pass without the focus.
  SetFocus(list);
  EXPECT_TRUE(Shows(list, {0, size.cy / 2}, Blend(veiled, kAccent, 200), 6)) << "focused";
  AtRest();

  const HWND innerEdit = FindWindowExA(gallery_.dropDown, nullptr, "Edit", nullptr);
  // In the coordinates of the combo box, because the pixel is read through that window. The point
  // lies 4 pixels inside the right end of the edit.
  const RECT inEdit = GetRectInParentWindow(innerEdit);
  EXPECT_TRUE(
      Shows(gallery_.dropDown, {inEdit.right - 4, (inEdit.top + inEdit.bottom) / 2}, veiled, 6))
      << "the edit shows its own painting";
}

// The font box of the main window is such a combo box, with its drop button under the mouse.
TEST_P(FamiliesTest, AComboBoxKeepsTheTextOfItsEditWhileTheMouseIsOnItsButton) {
  const HWND combo = gallery_.dropDown;
  const SIZE size = SizeOf(combo);
  SetWindowTextA(combo, "宋体宋体");
  const RECT inEdit = GetRectInParentWindow(FindWindowExA(combo, nullptr, "Edit", nullptr));
  // Counts the dark pixels where the edit lies, but reads them through the combo box. If the box
  // painted over its edit, the strokes would vanish and the count would drop.
  const auto textPixels = [&] { return CountNear(combo, inEdit, kBlack, 90); };
  AtRest();
  const int atRest = textPixels();
  EXPECT_GT(atRest, 20) << "the text";
  // The control repaints its button as the mouse comes onto it, and the skin the whole box.
  test::MoveMouse(combo, {size.cx - 9, size.cy / 2});
  Settle();
  // The counts can be compared exactly because the focus is on the gallery window, so no blinking
  // caret adds dark pixels to one of them.
  EXPECT_EQ(textPixels(), atRest);
  AtRest();
  EXPECT_EQ(textPixels(), atRest);
}

TEST_P(FamiliesTest, TrackbarThumbGrowsUnderTheMouse) {
  const HWND trackbar = gallery_.trackbar;
  const RECT whole = Whole(trackbar);
  AtRest();
  // White pixels stand for the size of the thumb. The count at rest is taken first because the
  // test looks at the growth, not at a fixed size.
  const int restWhite = CountNear(trackbar, whole, kWhite, 40);
  EXPECT_GT(CountReddish(trackbar, whole), 40) << "the travelled half of the channel";
  RECT thumb{};
  // Asks the control where its thumb is, so the test does not depend on the position or range of
  // the trackbar.
  SendMessageW(trackbar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  test::MoveMouse(trackbar, {thumb.left + 5, (thumb.top + thumb.bottom) / 2});
  EXPECT_TRUE(
      test::WaitUntil([&] { return CountNear(trackbar, whole, kWhite, 40) > restWhite + 30; }));
  AtRest();
  // Equality, and not just a smaller count, shows that the thumb has shrunk all the way back.
  EXPECT_TRUE(test::WaitUntil([&] { return CountNear(trackbar, whole, kWhite, 40) == restWhite; }));
}

TEST_P(FamiliesTest, ProgressBarFillsItsPosition) {
  const HWND bar = gallery_.progressBar;
  const SIZE size = SizeOf(bar);
  AtRest();
  // The bar starts half full. For a bar 100 pixels wide this looks at columns 2 to 46 and wants
  // more than 44 * 8 = 352 reddish pixels, about eight rows of fill. The next check allows none to
  // the right of the middle, with 2 pixels left out at the boundary.
  EXPECT_GT(CountReddish(bar, {2, 2, size.cx / 2 - 3, size.cy - 2}), (size.cx / 2 - 6) * 8);
  EXPECT_EQ(CountReddish(bar, {size.cx / 2 + 2, 0, size.cx, size.cy}), 0);
  SendMessageW(bar, PBM_SETPOS, 100, 0);
  EXPECT_TRUE(test::WaitUntil([&] {
    // For a bar 100 pixels wide, 45 columns are searched for more than 300 reddish pixels, which
    // takes nearly seven full rows.
    return CountReddish(bar, {size.cx / 2 + 2, 2, size.cx - 3, size.cy - 2}) > size.cx * 3;
  }));
  test::MoveMouse(bar, {10, 10});
  // Compared with a pixel read from the window itself and with no tolerance, so the corner must
  // match the real background and not just a similar colour.
  EXPECT_TRUE(Shows(bar, {0, 0}, PixelOf(gallery_.Window(), {210, 70}), 0))
      << "the corner shows the window behind";
}

TEST_P(FamiliesTest, UpDownLightsTheHalfUnderTheMouseAndShowsItPressed) {
  const HWND upDown = gallery_.upDown;
  const SIZE size = SizeOf(upDown);
  // The bottom of a rectangle is exclusive, so the row at size.cy / 2 belongs to the lower half
  // alone and no pixel is counted twice.
  const RECT upper{0, 0, size.cx, size.cy / 2};
  const RECT lower{0, size.cy / 2, size.cx, size.cy};
  AtRest();
  const int restUpper = CountReddish(upDown, upper);
  const int restLower = CountReddish(upDown, lower);
  EXPECT_GT(CountNear(upDown, upper, kBlack, 30), 5) << "the up arrow";
  EXPECT_GT(CountNear(upDown, lower, kBlack, 30), 5) << "the down arrow";

  test::MoveMouse(upDown, {size.cx / 2, 3});
  EXPECT_TRUE(test::WaitUntil([&] { return CountReddish(upDown, upper) > restUpper + 8; }));
  // Hover must light one half without touching the other, hence the exact comparison.
  EXPECT_EQ(CountReddish(upDown, lower), restLower);

  // The control repaints itself when the mouse goes to the other half, and a repaint shows the
  // half of the last press or release; pressing the lower half shows it pressed.
  const POINT belowMiddle{size.cx / 2, size.cy / 2 + 2};
  test::MoveMouse(upDown, {size.cx / 2, size.cy - 3});
  Settle();
  // Taken with the mouse already on the lower half, so the rise that follows comes from the press
  // and not from the hover.
  const int hot = Redness(PixelOf(upDown, belowMiddle));
  test::MouseDown();
  EXPECT_TRUE(test::WaitUntil([&] { return Redness(PixelOf(upDown, belowMiddle)) > hot + 20; }))
      << "a pressed half turns its shading round";
  ExpectNoMagenta("with an up-down pressed");
  test::MouseUp();
  AtRest();
  EXPECT_EQ(CountReddish(upDown, lower), restLower);
}

TEST_P(FamiliesTest, HeaderItemsShowHoverAndPress) {
  const HWND header = gallery_.header;
  const int height = SizeOf(header).cy;
  // At x = 120 the points lie in the item whose caption is searched below, near its top and its
  // bottom. The first item is sampled at x = 40, and x = 170 is past the last one.
  const POINT top{120, 2};
  const POINT bottom{120, height - 3};
  AtRest();
  const COLORREF restTop = PixelOf(header, top);
  const COLORREF restBottom = PixelOf(header, bottom);
  const COLORREF restFirst = PixelOf(header, {40, 2});
  EXPECT_GT(CountNear(header, {85, 0, 160, height}, kBlack, 60), 10) << "the caption";
  EXPECT_TRUE(Shows(header, {170, height / 2}, test::kThemeColor, 3)) << "beyond the last item";

  test::MoveMouse(header, {120, height / 2});
  EXPECT_TRUE(
      test::WaitUntil([&] { return Redness(PixelOf(header, top)) > Redness(restTop) + 10; }));
  EXPECT_TRUE(IsNear(PixelOf(header, {40, 2}), restFirst, 2)) << "only the item under the mouse";
  test::MouseDown();
  EXPECT_TRUE(test::WaitUntil([&] {
    // Green is compared here and not redness, since a lighter pixel gains green, while one that is
    // merely more tinted need not.
    return GetGValue(PixelOf(header, bottom)) > GetGValue(restBottom) + 10;
  })) << "pressed, it lightens to the bottom";
  test::MouseUp();
  AtRest();
  EXPECT_TRUE(Shows(header, top, restTop, 2));
}

TEST_P(FamiliesTest, ListLikeControlsShowFrameStatesAndTheirBack) {
  const COLORREF veiled = Veiled();
  AtRest();
  // The frame is one column wide at rest and two under the mouse, so column 1 turns to the accent
  // and has to be veiled again afterwards. The mouse is put in the middle of the list while the
  // left edge is read, which shows that the frame lights up without the mouse being near it.
  for (const HWND list : {gallery_.listBox, gallery_.listView, gallery_.treeView}) {
    const SIZE size = SizeOf(list);
    const int middle = size.cy / 2 + 10;
    EXPECT_TRUE(Shows(list, {0, middle}, Blend(veiled, kBlack, 90), 6));
    EXPECT_TRUE(Shows(list, {size.cx / 2, size.cy - 6}, veiled, 6)) << "below the items";
    test::MoveMouse(list, {size.cx / 2, middle});
    EXPECT_TRUE(Shows(list, {1, middle}, Blend(veiled, kAccent, 200), 6));
    EXPECT_TRUE(Shows(list, {0, middle}, Blend(veiled, kAccent, 200), 6));
    ExpectNoMagenta("over a list");
    AtRest();
    EXPECT_TRUE(Shows(list, {1, middle}, veiled, 6));
  }
  SetFocus(gallery_.treeView);
  EXPECT_TRUE(Shows(gallery_.treeView, {0, 60}, Blend(veiled, kAccent, 200), 6));
  // Focus colours the frame as hover does but leaves it one column wide.
  EXPECT_TRUE(Shows(gallery_.treeView, {1, 60}, veiled, 6));
  for (const HWND fields : {gallery_.ipAddress, gallery_.dateTime}) {
    EXPECT_TRUE(Shows(fields, {0, SizeOf(fields).cy / 2}, Blend(veiled, kBlack, 90), 6));
  }
}

TEST_P(FamiliesTest, ButtonsStaticsToolbarsAndGroupBoxesKeepTheBackground) {
  AtRest();
  for (const HWND box : {gallery_.checkBox, gallery_.boxedCheckBox}) {
    // Column 0 at half height is the left side of the box that carries the check mark.
    EXPECT_TRUE(Shows(box, {0, SizeOf(box).cy / 2}, kEmptyBoxFrame, 8));
  }
  test::Click(gallery_.checkBox);
  // The click leaves the mouse on the check box, so it must go away before the plain checked look
  // can be read.
  AtRest();
  EXPECT_TRUE(Shows(gallery_.checkBox, {0, SizeOf(gallery_.checkBox).cy / 2}, kCheckedBoxFrame, 8));

  const HWND radio = gallery_.radioButton;
  const RECT ring{0, 0, 16, SizeOf(radio).cy};
  const int restDark = CountNear(radio, ring, kBlack, 100);
  EXPECT_GT(restDark, 10) << "the ring";
  // Counts the pixels around the ring that still have the plain window colour. A glow replaces
  // some of them, so under the mouse the number has to fall.
  const int restPlain = CountNear(radio, ring, test::kThemeColor, 3);
  test::MoveMouse(radio, {6, SizeOf(radio).cy / 2});
  EXPECT_TRUE(test::WaitUntil([&] {
    return CountNear(radio, ring, test::kThemeColor, 3) < restPlain;
  })) << "a glow around the ring when hot";
  // The mouse is still on the ring, so pressing and releasing here makes a click that checks the
  // button. The dot must then add more than 10 dark pixels to those of the ring at rest.
  test::MouseDown();
  test::MouseUp();
  AtRest();
  EXPECT_GT(CountNear(radio, ring, kBlack, 100), restDark + 10) << "the dot of a checked button";

  EXPECT_GT(CountNear(gallery_.label, Whole(gallery_.label), kBlack, 60), 10) << "its text";
  // A spot clear of the text must have the plain colour of the window, with no veil on it.
  EXPECT_TRUE(Shows(gallery_.label, {190, 10}, test::kThemeColor, 3));
  // Its face shows what lies behind: the veiled background where the toolbar paints it in the key
  // colour, the plain one where it leaves it alone, as the toolbar of Wine does.
  const COLORREF face = PixelOf(gallery_.toolbar, {250, 15});
  EXPECT_TRUE(IsNear(face, test::kThemeColor) ||
              IsNear(face, Blend(test::kThemeColor, kWhite, SkinVeilAlpha)))
      << face;
  EXPECT_GT(CountNear(gallery_.toolbar, {0, 0, 60, 30}, kBlack, 60), 5) << "the button's text";
  EXPECT_TRUE(Shows(gallery_.hotKey, {SizeOf(gallery_.hotKey).cx - 10, 11}, test::kThemeColor, 3))
      << "white is the key of the hot-key control";
  const SIZE keySize = SizeOf(gallery_.hotKey);
  // Leaves out 3 pixels on each side, so that the frame is not taken for text.
  EXPECT_GT(test::CountPixels(gallery_.hotKey, {3, 3, keySize.cx - 3, keySize.cy - 3},
                              [](COLORREF pixel) { return !IsNear(pixel, test::kThemeColor, 30); }),
            5)
      << "its text";
  EXPECT_TRUE(Shows(gallery_.groupBox, {180, 60}, test::kThemeColor, 3));
  EXPECT_GT(CountNear(gallery_.groupBox, {70, 0, 130, 15}, kBlack, 60), 5) << "the caption";
  // The light line of the frame is the only thing lighter than the window there; the caption's
  // strokes darken it.
  const auto lighter = [](COLORREF pixel) {
    return Brightness(pixel) > Brightness(test::kThemeColor) + 30;
  };
  // One row of 40 columns, from 20 to 59, must give exactly 40 lighter pixels: a single gap in the
  // line would fail. The check after it wants none in the 28 columns in the middle of the caption.
  EXPECT_EQ(test::CountPixels(gallery_.groupBox, {20, 6, 60, 7}, lighter), 40) << "the frame";
  EXPECT_EQ(test::CountPixels(gallery_.groupBox, {86, 6, 114, 7}, lighter), 0)
      << "no frame through the caption";
  ExpectNoMagenta("at rest");
  // The mode is part of the name, so the two runs do not overwrite each other's picture.
  test::SaveScreenshot(std::string("controls_") + (SeeThrough() ? "see_through" : "opaque"),
                       gallery_.Window());
}

TEST_P(FamiliesTest, NothingIsPaintedWhileIdle) {
  AtRest();
  // An edit with focus and text is a busy state to be idle in: a control that invalidated itself
  // whenever it painted would go on painting here.
  SetFocus(gallery_.edit);
  test::Type("你好");
  Settle();
  const platform::OwnedHook hook(
      SetWindowsHookExW(WH_GETMESSAGE, CountPaints, nullptr, GetCurrentThreadId()));
  // Set to 0 only after the typing has settled, and needed because the count of an earlier run
  // would still be there.
  paints = 0;
  test::Pump(500);
  EXPECT_EQ(paints, 0);
}

TEST_P(FamiliesTest, GdiObjectsStayFlat) {
  const auto repaintAll = [&] {
    // Invalidates clients, backgrounds and frames of the window and all its children, and paints
    // them before the call returns.
    RedrawWindow(gallery_.Window(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    for (const HWND control : {gallery_.edit, gallery_.dropDown, gallery_.trackbar, gallery_.upDown,
                               gallery_.header, gallery_.listBox, gallery_.treeView}) {
      test::MoveMouse(control, {5, 5});
    }
    AtRest();
  };
  // One round runs before the baseline is taken, so that objects made once, on first use, are not
  // mistaken for a leak.
  repaintAll();
  const int before = test::CountGdiObjects();
  for (int round = 0; round < 10; ++round) repaintAll();
  // Two objects of slack over ten rounds: a leak of one object a round would add 10 and fail.
  EXPECT_LE(test::CountGdiObjects(), before + 2) << "over repaints";

  // The fixture's window is gone from here on, so AtRest and repaintAll must not be called any
  // more.
  gallery_.window.Reset();
  // Some controls leak on their own, skinned or not: the IP address control of Wine does.
  const auto growthOver = [](bool skinned) {
    // Whatever was closed just before must be finished with, or its objects would be freed during
    // the measurement and hide a leak.
    Settle();
    const int before = test::CountGdiObjects();
    for (int round = 0; round < 3; ++round) {
      // Made and destroyed within the round, so what remains after three rounds is what opening
      // and closing left behind.
      const Gallery another(skinned);
      SetFocus(another.edit);
      test::Type("字");
      Settle();
    }
    Settle();
    return test::CountGdiObjects() - before;
  };
  // The growth without skins is the yardstick. Over three rounds the skinned galleries may exceed
  // it by 2, so the skin cannot leak even one object per window unnoticed.
  const int bare = growthOver(false);
  EXPECT_LE(growthOver(true), bare + 2) << "over opening and closing";
}

// Each control-colour brush of the window's controls, with its bitmap.
struct HandedOutBrush {
  // Plain copies of handles that own nothing. They are noted before the release, because the
  // properties they come from are gone after it.
  HWND control;
  std::string className;
  HGDIOBJ brush;
  HGDIOBJ bitmap;
};

// Called for all descendants of the window, not just its direct children, and returns TRUE so that
// the enumeration goes on.
BOOL CALLBACK NoteBrush(HWND control, LPARAM list) {
  const HANDLE brush = GetPropA(control, "Kj_dxjb");
  // A stock brush is never freed, so noting it would make the later check for a freed brush fail.
  if (brush && brush != GetStockObject(NULL_BRUSH)) {
    reinterpret_cast<std::vector<HandedOutBrush>*>(list)->push_back(
        {control, GetWindowClassName(control), brush, GetPropA(control, "Kj_wtjb")});
  }
  return TRUE;
}

TEST_P(FamiliesTest, ReleasingTheRecordFreesEveryBrushAndTakesItsNamesOff) {
  // Of a type that the skin leaves alone, and so asks its parent for a brush.
  test::MakeControl(gallery_.Window(), "BUTTON", "三态", BS_AUTO3STATE, {290, 300, 420, 322});
  AtRest();
  SetFocus(gallery_.edit);
  test::Type("字");
  Settle();
  std::vector<HandedOutBrush> handed;
  EnumChildWindows(gallery_.Window(), NoteBrush, reinterpret_cast<LPARAM>(&handed));
  // In the opaque mode the list must be empty, and the loop at the end then has nothing to check.
  EXPECT_EQ(handed.empty(), !SeeThrough()) << "brushes are handed out for see-through controls";
  // Of the buttons, the three-state box alone gets a brush; the check boxes and radio buttons that
  // the skin paints itself must not have one.
  EXPECT_EQ(std::ranges::count(handed, std::string(WC_BUTTONA), &HandedOutBrush::className),
            SeeThrough() ? 1 : 0);

  // Releases the skin while the window and its controls still exist, so their properties can still
  // be read below.
  ReleaseSkinWindow(gallery_.Window());
  for (const auto& [control, className, brush, bitmap] : handed) {
    EXPECT_EQ(GetPropA(control, "Kj_dxjb"), nullptr) << className;
    EXPECT_EQ(GetPropA(control, "Kj_wtjb"), nullptr) << className;
    // GetObjectType gives 0 for a handle that no longer names an object. The check has to come
    // soon after the release, since a new GDI object could be given the same handle value.
    EXPECT_EQ(GetObjectType(brush), 0U) << className << ": the brush is freed";
    EXPECT_EQ(GetObjectType(bitmap), 0U) << className << ": its bitmap is freed";
  }
}

// Runs each test of the fixture twice, with false and with true, which gives the opaque and the
// see-through mode.
INSTANTIATE_TEST_SUITE_P(Modes, FamiliesTest, testing::Bool(), test::ModeName);

}  // namespace
}  // namespace skin
