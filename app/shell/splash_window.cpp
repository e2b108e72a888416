#include "app/shell/splash_window.h"

#include "app/shell/main_window.h"
#include "platform/paths.h"
#include "platform/resources.h"
#include "platform/ui/message_loop.h"

namespace app {
namespace {

constexpr int kTickMs = 10;
constexpr int kAlphaStep = 5;
constexpr int kOpaque = 255;
constexpr int kHoldMs = 500;

}  // namespace

void ShowSplash() { platform::Form::Load<SplashWindow>(); }

void SetWindowTransparency(HWND window, BYTE alpha, COLORREF key) {
  DWORD flags = LWA_ALPHA;
  if (key != 0) flags = alpha == 0 ? LWA_COLORKEY : LWA_COLORKEY | LWA_ALPHA;
  SetWindowLongW(window, GWL_EXSTYLE, WS_EX_LAYERED);
  SetLayeredWindowAttributes(window, key, alpha, flags);
}

SplashWindow::SplashWindow()
    : Form({.className = L"VelorinSplash",
            .width = 950,
            .height = 593,
            .background = platform::BuiltInPicture("background")}),
      时钟1(*this, {.intervalMs = kTickMs, .onTick = [this] { OnTimer(); }}) {}

void SplashWindow::OnCreated() { SetWindowTransparency(Handle(), 0); }

void SplashWindow::OnTimer() {
  alpha_ += kAlphaStep;
  SetWindowTransparency(Handle(), alpha_);
  if (alpha_ < kOpaque) return;

  时钟1.SetInterval(0);
  // Esc during the hold closes the splash, but the main window comes all the same: only during
  // the fade does Esc end the program.
  platform::Delay(kHoldMs);
  Load<MainWindow>(ProgramFiles(platform::ProgramFolder()));
  Close();
}

}  // namespace app
