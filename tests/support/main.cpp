#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include <cstdio>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);  // so that a crash shows which test it was in
  OleInitialize(nullptr);
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES |
                                                         ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
  InitCommonControlsEx(&classes);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
