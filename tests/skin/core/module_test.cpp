#include "skin/core/module.h"

#include <gtest/gtest.h>

#include "skin/core/settings.h"

namespace skin {
namespace {

TEST(ModuleTest, StartUpGivesTheDefaultLookAndKeepsTheLatestToken) {
  InitSkinModuleGlobals();
  EXPECT_NE(SkinGdiplusToken, 0U);
  EXPECT_EQ(LastGdiplusToken, SkinGdiplusToken);
  EXPECT_NE(SkinAppIcon.load(), nullptr);
  EXPECT_TRUE(SkinFirstSizePending);
  EXPECT_TRUE(SkinChildControls);
  EXPECT_EQ(SkinVeilAlpha, 160);
  EXPECT_EQ(SkinAccentColor, COLORREF{0xDDCA22});
  EXPECT_TRUE(SkinTrackbarBox);
  EXPECT_FALSE(SkinTransparentControls);
  EXPECT_EQ(SkinBackgroundMode, BackgroundMode::TopLeft);
  EXPECT_TRUE(SkinBackgroundPicture().IsEmpty());

  const ULONG_PTR second = StartGdiplus();
  EXPECT_NE(second, 0U);
  EXPECT_EQ(LastGdiplusToken, second);
  ShutdownGdiplus();
  EXPECT_EQ(LastGdiplusToken, 0U);
  ShutdownGdiplus(SkinGdiplusToken);
}

}  // namespace
}  // namespace skin
