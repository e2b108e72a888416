/*
 * Checks the layout arithmetic of the control skins on plain numbers, without creating a window.
 * The tests cover how much of a progress bar is filled, which part of an up-down or header a point
 * hits, and where header content and group box captions start. Where many cases share one call
 * they sit in a table, and the loop below it compares each expected value with the result.
 */
#include "skin/controls/layout.h"

#include <commctrl.h>

#include <gtest/gtest.h>

namespace skin {
namespace {

TEST(ControlLayoutTest, ProgressBarFillsItsShareOfTheRange) {
  const struct {
    SIZE size;
    bool vertical;
    int low, high, position;
    // Empty when there is nothing to fill. Otherwise 50 in 0..100 fills 200 * 50 / 100 = 100
    // pixels from the left, or the lower half of a vertical bar. INT_MIN..INT_MAX spans more than
    // an int holds, so the differences need a wider type.
    std::optional<RECT> filled;
  } cases[] = {
      {{200, 20}, false, 0, 100, 50, RECT{0, 0, 100, 20}},
      {{200, 20}, false, 20, 120, 20, std::nullopt},
      {{200, 20}, false, 20, 120, 120, RECT{0, 0, 200, 20}},
      {{200, 20}, false, 20, 120, 10, std::nullopt},  // below the range
      {{20, 100}, true, 0, 100, 50, RECT{0, 50, 20, 100}},
      {{200, 20}, false, 7, 7, 7, std::nullopt},  // a range without length divides by nothing
      {{200, 20}, false, INT_MIN, INT_MAX, 0, RECT{0, 0, 100, 20}},
  };
  for (const auto& [size, vertical, low, high, position, filled] : cases) {
    const std::optional<RECT> got = ProgressBarRect(size, vertical, low, high, position);
    // Stops the test on a mismatch, because the lines below dereference both values.
    ASSERT_EQ(got.has_value(), filled.has_value()) << low << ".." << high << " at " << position;
    if (!got) continue;
    EXPECT_EQ(got->left, filled->left);
    EXPECT_EQ(got->top, filled->top);
    EXPECT_EQ(got->right, filled->right);
    EXPECT_EQ(got->bottom, filled->bottom);
  }
}

TEST(ControlLayoutTest, UpDownMiddleBelongsToTheFirstHalf) {
  using enum UpDownHalf;
  const struct {
    SIZE size;
    bool horizontal;
    POINT point;
    UpDownHalf half;
  } cases[] = {{{16, 22}, false, {5, 11}, First}, {{16, 22}, false, {5, 12}, Second},
               {{16, 22}, false, {5, -3}, First}, {{30, 16}, true, {15, 3}, First},
               {{30, 16}, true, {16, 3}, Second}, {{16, 23}, false, {5, 22}, Second}};
  for (const auto& [size, horizontal, point, half] : cases) {
    EXPECT_EQ(UpDownHitHalf(size, horizontal, point), half) << point.x << ", " << point.y;
  }
}

// An item from 100 to 180 is hit from 105 to 175, both included. At a width of 9 that span would
// run from 5 to 4, so nothing hits.
TEST(ControlLayoutTest, HeaderItemsLeaveTheirEdgesToTheDividers) {
  const RECT item{100, 0, 180, 20};
  EXPECT_FALSE(HitsHeaderItem(item, 104));
  EXPECT_TRUE(HitsHeaderItem(item, 105));
  EXPECT_TRUE(HitsHeaderItem(item, 175));
  EXPECT_FALSE(HitsHeaderItem(item, 176));
  EXPECT_FALSE(HitsHeaderItem({0, 0, 9, 20}, 4)) << "too narrow to be hot";
}

TEST(ControlLayoutTest, HeaderContentIsPlacedByItsFormat) {
  const struct {
    // Right alignment ignores the margin: 100 - 40 = 60. Centring takes it off first: (100 - 6 -
    // 56) / 2 = 19. No result falls below the margin, and right wins when both flags are set.
    int format, width, margin, content, left;
  } cases[] = {
      {HDF_LEFT, 100, 6, 40, 6},
      {HDF_RIGHT, 100, 6, 40, 60},
      {HDF_CENTER, 100, 6, 56, 19},  // an icon of 16 and a caption of 40
      {HDF_RIGHT, 50, 6, 44, 6},
      {HDF_CENTER, 50, 6, 44, 6},  // too wide to be aligned
      {HDF_RIGHT | HDF_CENTER, 100, 6, 40, 60},
  };
  for (const auto& [format, width, margin, content, left] : cases) {
    EXPECT_EQ(HeaderContentLeft(format, width, margin, content), left) << format << " " << content;
  }
}

TEST(ControlLayoutTest, GroupBoxCaptionWithoutAlignmentSitsAtTheRight) {
  // BS_CENTER is BS_LEFT and BS_RIGHT together, so a check of one bit alone would mistake it.
  // Centred gives (200 - 40) / 2 = 80, right gives 200 - 40 - 10 = 150.
  EXPECT_EQ(GroupBoxCaptionLeft(BS_CENTER, 200, 40), 80);
  EXPECT_EQ(GroupBoxCaptionLeft(BS_LEFT, 200, 40), 10);
  EXPECT_EQ(GroupBoxCaptionLeft(BS_RIGHT, 200, 40), 150);
  EXPECT_EQ(GroupBoxCaptionLeft(BS_GROUPBOX, 200, 40), 150);
}

}  // namespace
}  // namespace skin
