#include "platform/ui/subclass.h"

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/failure.h"

namespace platform {
namespace {

constexpr UINT kProbe = WM_APP + 1;
constexpr UINT kThrowFirst = WM_APP + 2;
constexpr UINT kThrowAfter = WM_APP + 3;

// Who saw a message, outermost first, and who saw the window's end.
std::string seen;
std::string ended;

constexpr Subclass kInner{"inner"};
constexpr Subclass kOuter{"outer"};

LRESULT CALLBACK Base(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kProbe || message == kThrowFirst || message == kThrowAfter) {
    seen += "base";
    return 7;
  }
  if (message == WM_NCDESTROY) ended += "base";
  return DefWindowProcW(window, message, wParam, lParam);
}

template <const Subclass& kKind, char kMark>
LRESULT CALLBACK Ours(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kProbe) seen += kMark;
  if (message == WM_NCDESTROY) ended += kMark;
  if (message == kThrowFirst) throw std::bad_alloc();
  if (message == kThrowAfter) {
    kKind.PassOn(window, message, wParam, lParam);
    throw std::runtime_error("after");
  }
  return kKind.PassOn(window, message, wParam, lParam);
}

constexpr WNDPROC kInnerProc = Ours<kInner, 'i'>;
constexpr WNDPROC kOuterProc = Ours<kOuter, 'o'>;

// Someone else's subclassing, done the old way.
WNDPROC foreignPrevious = nullptr;
LRESULT CALLBACK Foreign(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kProbe) seen += 'f';
  return CallWindowProcW(foreignPrevious, window, message, wParam, lParam);
}
void SubclassForeign(HWND window) {
  foreignPrevious = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Foreign)));
}

std::vector<FailureKind> told;
void Tell(FailureKind kind) { told.push_back(kind); }

class SubclassTest : public testing::Test {
 protected:
  SubclassTest() {
    WNDCLASSW plain{.lpfnWndProc = Base,
                    .hInstance = GetModuleHandleW(nullptr),
                    .lpszClassName = L"SubclassTest"};
    RegisterClassW(&plain);
    window_ = CreateWindowExW(0, L"SubclassTest", L"", WS_OVERLAPPED, 0, 0, 50, 50, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    seen.clear();
    ended.clear();
  }
  ~SubclassTest() override {
    if (IsWindow(window_)) DestroyWindow(window_);
  }

  std::string Probe() {
    seen.clear();
    EXPECT_EQ(SendMessageW(window_, kProbe, 0, 0), 7);
    return seen;
  }

  HWND window_ = nullptr;
};

TEST_F(SubclassTest, ChainsInOrderAndComesOutFromAnyPlace) {
  EXPECT_EQ(kInner.Attach(window_, kInnerProc), Base);
  EXPECT_EQ(kInner.Attach(window_, kInnerProc), nullptr);  // once for each kind
  SubclassForeign(window_);
  EXPECT_NE(kOuter.Attach(window_, kOuterProc), nullptr);
  EXPECT_EQ(Probe(), "ofibase");

  // Under another's, a procedure stays in the chain and only hands on; it may come again on top.
  kInner.Detach(window_);
  EXPECT_FALSE(kInner.IsOn(window_));
  EXPECT_EQ(Probe(), "ofbase");
  EXPECT_NE(kInner.Attach(window_, kInnerProc), nullptr);
  EXPECT_EQ(Probe(), "iofbase");

  // Under one of ours, it comes out; on top, the window gets back what it had.
  kOuter.Detach(window_);
  EXPECT_EQ(Probe(), "ifbase");
  kInner.Detach(window_);
  EXPECT_EQ(Probe(), "fbase");
  EXPECT_EQ(GetWindowLongPtrW(window_, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(Foreign));
}

TEST_F(SubclassTest, EveryProcedureSeesTheEndAndIsForgotten) {
  ASSERT_NE(kInner.Attach(window_, kInnerProc), nullptr);
  SubclassForeign(window_);
  ASSERT_NE(kOuter.Attach(window_, kOuterProc), nullptr);
  DestroyWindow(window_);
  EXPECT_EQ(ended, "oibase");
  EXPECT_FALSE(kInner.IsOn(window_));
  EXPECT_FALSE(kOuter.IsOn(window_));
  EXPECT_EQ(kInner.Attach(window_, kInnerProc), nullptr);  // no window any more
}

// An exception stops at the procedure it came from: the window still handles the message, once,
// and the writer is told once of each kind, from the loop and not from inside the procedure.
TEST_F(SubclassTest, AnExceptionStopsAtTheBoundaryAndIsToldOnce) {
  SetFailureTeller(Tell);
  ASSERT_NE(kInner.Attach(window_, kInnerProc), nullptr);
  ASSERT_NE(kOuter.Attach(window_, kOuterProc), nullptr);

  seen.clear();
  EXPECT_EQ(SendMessageW(window_, kThrowFirst, 0, 0), 7);
  EXPECT_EQ(seen, "base");
  EXPECT_TRUE(told.empty());
  TellNotedFailures();
  EXPECT_EQ(told, std::vector{FailureKind::OutOfMemory});

  seen.clear();
  SendMessageW(window_, kThrowAfter, 0, 0);
  EXPECT_EQ(seen, "base");
  SendMessageW(window_, kThrowFirst, 0, 0);
  TellNotedFailures();
  TellNotedFailures();
  EXPECT_EQ(told, (std::vector{FailureKind::OutOfMemory, FailureKind::Other}));

  EXPECT_EQ(Probe(), "oibase");
  SetFailureTeller(nullptr);
}

}  // namespace
}  // namespace platform
