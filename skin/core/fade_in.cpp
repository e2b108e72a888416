#include "skin/core/fade_in.h"

#include <shlwapi.h>

namespace skin {
namespace {

constexpr int kAlphaStep = 50;
constexpr int kFinalAlpha = 250;
constexpr DWORD kStepMs = 40;
// The focus fade never lets the box look like it is going away.
constexpr int kFocusAlphaStep = 10;
constexpr int kFocusSteps = 5;
constexpr DWORD kFocusStepMs = 30;

// On a window that has been destroyed meanwhile this fails, and does no harm.
void SetAlpha(HWND window, int alpha) {
  SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
}

DWORD WINAPI DialogFadeInThread(void* window) {
  for (int alpha = kAlphaStep; alpha <= kFinalAlpha; alpha += kAlphaStep) {
    Sleep(kStepMs);
    SetAlpha(static_cast<HWND>(window), alpha);
  }
  return 0;
}

}  // namespace

void PauseFor(DWORD milliseconds) { Sleep(milliseconds); }

void FadeOnFocus(HWND window, Pause pause) {
  BYTE alpha = 0;
  if (!GetLayeredWindowAttributes(window, nullptr, &alpha, nullptr) || alpha < kFinalAlpha) return;
  for (int step = kFocusSteps - 1; step >= 0; --step) {
    SetAlpha(window, kFinalAlpha - kFocusAlphaStep * step);
    pause(kFocusStepMs);
  }
}

void SetLayeredStyle(HWND window, bool clickThrough) {
  const LONG added = WS_EX_LAYERED | (clickThrough ? WS_EX_TRANSPARENT : 0);
  SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | added);
}

void HideUntilFadeIn(HWND window) {
  SetLayeredStyle(window);
  SetAlpha(window, 0);
}

bool StartWorkerThread(LPTHREAD_START_ROUTINE routine, void* argument) {
  return SHCreateThread(routine, argument, 0, nullptr) != FALSE;
}

void StartFadeIn(HWND window, ThreadStarter startThread) {
  if (!startThread(DialogFadeInThread, window)) SetAlpha(window, kFinalAlpha);
}

}  // namespace skin
