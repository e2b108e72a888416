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
// Hands the keys that wait in this thread's queue to their windows as the loop would, at most
// `limit` messages of them.
void DispatchQueuedKeys(int limit);
// Waits while messages go on being handled. Any form may have closed by the time it returns.
void Delay(int milliseconds);
// Unloads every form and unwinds every message loop, those of open message boxes too.
void EndProgram();

}  // namespace platform
