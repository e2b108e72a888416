#include "app/shell/help_window.h"

#include <algorithm>

namespace app {
namespace {

// Posted by the help window to itself, to take back the keyboard that its owner took.
constexpr UINT kTakeBackKeyboardMessage = WM_APP + 6;
// A window manager hands the keyboard on within moments of the help's coming; after that it is the
// writer who went to the main window (by Alt+Tab, say), and stays there.
constexpr ULONGLONG kTakeBackWithinMs = 5'000;

// By the thread's own record: a click that activated the owner is still down when the message
// posted in its course is read, since a posted message comes before the button's release.
bool AnyMouseButtonDown() {
  return std::ranges::any_of(std::initializer_list<int>{VK_LBUTTON, VK_RBUTTON, VK_MBUTTON},
                             [](int button) { return GetKeyState(button) < 0; });
}

}  // namespace

HelpWindow::HelpWindow(const Form& owner, std::string document)
    : Form({.className = L"VelorinHelp",
            .width = 783,
            .height = 561,
            .owner = &owner,
            .inTaskbar = false}),
      document_(std::move(document)),
      超文本浏览框1(*this, {0, 0, 784, 560}, {}) {}

void HelpWindow::OnCreated() {
  openedAt_ = GetTickCount64();
  超文本浏览框1.SetAddress(document_);
}

LRESULT HelpWindow::HandleMessage(const platform::Message& message) {
  switch (message.id) {
    case WM_ACTIVATE:
      if (LOWORD(message.wParam) == WA_INACTIVE) OnLeft(reinterpret_cast<HWND>(message.lParam));
      break;
    case kTakeBackKeyboardMessage: OnTakeBackKeyboard(); return 0;
  }
  return Form::HandleMessage(message);
}

// A window manager can hand the keyboard to the owner just after the help has opened over it, as
// it puts the owner on the screen: at the first start the help opens while the owner is still
// hidden. The help takes it back, once, so that Esc closes it as the writer was told.
void HelpWindow::OnLeft(HWND activated) {
  if (tookBackKeyboard_ || GetTickCount64() - openedAt_ > kTakeBackWithinMs ||
      activated != GetWindow(Handle(), GW_OWNER)) {
    return;
  }
  tookBackKeyboard_ = true;
  PostMessageW(Handle(), kTakeBackKeyboardMessage, 0, 0);
}

// Not when the writer clicked the owner, which is where they want to be.
void HelpWindow::OnTakeBackKeyboard() {
  if (GetActiveWindow() == GetWindow(Handle(), GW_OWNER) && !AnyMouseButtonDown()) BringForward();
}

}  // namespace app
