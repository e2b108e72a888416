#include "bench/support/idle.h"

#include "tests/support/desktop.h"

namespace bench {

void PaintNow(HWND window) {
  SendMessageW(window, WM_NULL, 0, 0);  // after the handler at work
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Settle(HWND window) {
  constexpr int kPromptAnswers = 3;
  constexpr ULONGLONG kPromptMs = 20;
  int prompt = 0;
  (void)test::WaitUntil(
      [&] {
        const ULONGLONG asked = GetTickCount64();
        PaintNow(window);
        prompt = GetTickCount64() - asked <= kPromptMs ? prompt + 1 : 0;
        return prompt == kPromptAnswers;
      },
      60'000);  // a busy program is not at fault
}

}  // namespace bench
