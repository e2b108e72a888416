// The picture that fades in at the start and then hands over to the main window.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/timer.h"

namespace app {

void ShowSplash();

// Makes a window layered, with a uniform alpha, a colour key, or both.
void SetWindowTransparency(HWND window, BYTE alpha, COLORREF key = 0);

class SplashWindow : public platform::Form {
 public:
  SplashWindow();

 private:
  void OnCreated() override;
  void OnTimer();

  platform::Timer 时钟1;
  int alpha_ = 0;
};

}  // namespace app
