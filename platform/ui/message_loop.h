// The life of the UI thread: its set-up, its message loop and its end.
#pragma once

#include "platform/handle.h"

namespace platform {

// Makes the program folder the current one, and readies OLE and the common controls.
class UiRuntime : Pinned {
 public:
  UiRuntime();
  ~UiRuntime();
};

// Runs for as long as a form is loaded.
void RunMessageLoop();
// Hands the keys that wait in this thread's queue for `window` or a window inside it to them as the
// loop would, at most `limit` messages of them, and stops at the first key for any other window
// (a message box that is up keeps its keys) or the first key pressed or let go after `typedBy`, a
// message time.
// `window` may be gone when it returns.
void DispatchQueuedKeys(HWND window, int limit, DWORD typedBy);
// Waits while messages go on being handled. Any form may have closed by the time it returns.
void Delay(int milliseconds);
// Unloads every form and unwinds every message loop, those of open message boxes too.
void EndProgram();

}  // namespace platform
