// The fade with which a message box appears.
#pragma once

#include <windows.h>

namespace skin {

void SetLayeredStyle(HWND window, bool clickThrough = false);

// Makes the window layered and fully transparent.
void HideUntilFadeIn(HWND window);

using ThreadStarter = bool (*)(LPTHREAD_START_ROUTINE routine, void* argument);
bool StartWorkerThread(LPTHREAD_START_ROUTINE routine, void* argument);

// Raises the alpha to 250 over a fifth of a second, on a thread of its own so that the window keeps
// answering. When no thread can be started, the window appears at once.
void StartFadeIn(HWND window, ThreadStarter startThread = StartWorkerThread);

}  // namespace skin
