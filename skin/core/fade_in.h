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

using Pause = void (*)(DWORD milliseconds);
void PauseFor(DWORD milliseconds);

// When a box that has faded in takes the focus, it dims a little and brightens back to 250 over
// about 150 ms. A box that has not faded in yet, or is still doing so, is left to its fade-in.
void FadeOnFocus(HWND window, Pause pause = PauseFor);

}  // namespace skin
