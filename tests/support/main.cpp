#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include <cstdio>

#include <gtest/gtest.h>

#include "tests/support/desktop.h"

namespace {

class FreshWaits : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { test::ForgetRunOutWaits(); }
};

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);  // so that a crash shows which test it was in
  OleInitialize(nullptr);
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES |
                                                         ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
  InitCommonControlsEx(&classes);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshWaits);
  return RUN_ALL_TESTS();
}
