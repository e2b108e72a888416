// A fixture for tests that draw without starting the skin. Its subclasses' members are gone before
// GDI+ is.
#pragma once

#include <gtest/gtest.h>

#include "gdiplus/types.h"

namespace test {

class WithGdiplus : public testing::Test {
 protected:
  WithGdiplus() {
    const Gdiplus::GdiplusStartupInput input;
    EXPECT_EQ(Gdiplus::GdiplusStartup(&token_, &input, nullptr), gp::Ok);
  }
  ~WithGdiplus() override { Gdiplus::GdiplusShutdown(token_); }

 private:
  ULONG_PTR token_ = 0;
};

}  // namespace test
