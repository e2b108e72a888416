#include "platform/ui/message_loop.h"

#include <commctrl.h>
#include <ole2.h>

#include "platform/failure.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/ui/form.h"

namespace platform {
namespace {

bool UnitTakesKey(MSG& key, const Form& form) {
  for (HWND window = key.hwnd; window && window != form.Handle(); window = GetParent(window)) {
    UiWindow* const unit = UiWindow::Behind(window);
    if (unit && unit->PreviewKey(key)) return true;
  }
  return false;
}

bool HandleKey(MSG& key) {
  if (key.message < WM_KEYFIRST || key.message > WM_KEYLAST) return false;
  const UiWindow* const root = UiWindow::Registered(GetAncestor(key.hwnd, GA_ROOT));
  if (!root) return false;
  const std::shared_ptr<Form> form = root->OwningForm().shared_from_this();
  return form->HandleShortcut(key) || UnitTakesKey(key, *form) || form->HandleTab(key);
}

// The procedures that the message reaches are boundaries themselves; the keys that the loop
// looks at first run handlers too.
void Dispatch(MSG& message) {
  if (Guarded([&] { return HandleKey(message); }, true)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

// False when the program is ending. The request is then left for the loop further out.
bool DispatchPending() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(0);
      return false;
    }
    Dispatch(message);
  }
  return true;
}

}  // namespace

UiRuntime::UiRuntime() {
  SetCurrentDirectoryW(ToWide(ProgramFolder() + "\\").c_str());
  OleInitialize(nullptr);
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&classes);
}

UiRuntime::~UiRuntime() { OleUninitialize(); }

void RunMessageLoop() {
  for (MSG message; Form::AnyLoaded() && GetMessageW(&message, nullptr, 0, 0) > 0;) {
    Dispatch(message);
    // Here and not in Delay, which runs inside a handler: a box that tells opens no procedure.
    TellNotedFailures();
  }
}

void DispatchQueuedKeys(HWND window, int limit, DWORD typedBy) {
  for (int taken = 0; taken < limit; ++taken) {
    MSG message;
    if (!PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE)) return;
    if (!IsWindow(window) || GetAncestor(message.hwnd, GA_ROOT) != window) return;
    // A character is posted, stamped with the time it is made, when a key handed on here is
    // translated: only the keys themselves bear the time they were typed. Message times are
    // milliseconds that wrap round after 49 days.
    const bool key = message.message == WM_KEYDOWN || message.message == WM_KEYUP ||
                     message.message == WM_SYSKEYDOWN || message.message == WM_SYSKEYUP;
    if (key && static_cast<LONG>(message.time - typedBy) > 0) return;
    PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE);
    Dispatch(message);
  }
}

void Delay(int milliseconds) {
  const ULONGLONG end = GetTickCount64() + milliseconds;
  while (DispatchPending()) {
    const ULONGLONG now = GetTickCount64();
    if (now >= end) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
  }
}

void EndProgram() {
  Form::UnloadAll();
  PostQuitMessage(0);
}

}  // namespace platform
