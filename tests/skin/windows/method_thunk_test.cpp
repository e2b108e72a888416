#include "skin/windows/method_thunk.h"

#include <cfenv>
#include <list>
#include <new>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "platform/ui/subclass.h"
#include "platform/window.h"

namespace skin {
namespace {

using Thunk = MethodThunk<int(int, int)>;

struct Calculator {
  int Combine(int tens, int ones) {
    roundingSeen = std::fegetround();
    return hundreds * 100 + tens * 10 + ones;
  }

  int hundreds = 0;
  int roundingSeen = -1;
};

int CALLBACK Negate(int first, int /*second*/) { return -first; }

TEST(MethodThunk, EachEntryReachesItsOwnObjectAndOutlivesIt) {
  Calculator first{1};
  Calculator second{2};
  const Thunk lasting(first, &Calculator::Combine);
  Thunk::Entry entry = nullptr;
  {
    const Thunk passing(second, &Calculator::Combine, Negate);
    entry = passing.Address();
    EXPECT_EQ(entry(3, 4), 234);
  }
  const Thunk later(second, &Calculator::Combine);
  EXPECT_EQ(entry(3, 4), -3);
  EXPECT_EQ(lasting.Address()(5, 6), 156);
}

TEST(MethodThunk, TheMethodRoundsByDefaultAndTheCallerKeepsItsOwnWay) {
  Calculator calculator;
  const Thunk thunk(calculator, &Calculator::Combine);
  std::fesetround(FE_TOWARDZERO);
  thunk.Address()(0, 0);
  const int afterwards = std::fegetround();
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(calculator.roundingSeen, FE_TONEAREST);
  EXPECT_EQ(afterwards, FE_TOWARDZERO);
}

TEST(MethodThunk, HasNoAddressWhileEveryEntryIsInUse) {
  Calculator calculator;
  std::list<Thunk> thunks;
  while (thunks.size() < Thunk::kEntryCount) thunks.emplace_back(calculator, &Calculator::Combine);
  EXPECT_EQ(Thunk(calculator, &Calculator::Combine).Address(), nullptr);
  thunks.pop_front();
  EXPECT_NE(Thunk(calculator, &Calculator::Combine).Address(), nullptr);
}

struct Failing {
  LRESULT Procedure(HWND, UINT, WPARAM, LPARAM) { throw std::bad_alloc(); }
};

// The skin's procedures are entered through their subclassing, which is where an exception stops:
// the window still handles the message, and the program goes on.
TEST(MethodThunk, AnExceptionGoesOnToTheSubclassingThatEnteredIt) {
  constexpr platform::Subclass kFailing{"failing"};
  Failing failing;
  const WindowProcThunk thunk(failing, &Failing::Procedure);
  const HWND window = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(kFailing.Attach(window, thunk.Address()), nullptr);
  SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"still set"));
  EXPECT_EQ(platform::TextOf(window), "still set");
  DestroyWindow(window);
}

}  // namespace
}  // namespace skin
