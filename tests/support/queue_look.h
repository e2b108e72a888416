// What the end-to-end tests ask the program's thread, through a hook that a small library of
// theirs puts on it, to know whether it has dealt with all the input so far: a thread takes a sent
// message before the input in its queue, so a prompt answer alone cannot tell.
#pragma once

#include <windows.h>

namespace test {

// Sent with WM_NULL, with the asking thread in lParam. The hook posts that thread kQueueAnswer,
// whose wParam holds the kinds of input and posted messages still in the queue (0 for none).
inline constexpr WPARAM kQueueQuestion = 0x5E771E;
inline constexpr UINT kQueueAnswer = WM_APP + 0x51;
inline constexpr wchar_t kQueueLookLibrary[] = L"tests.queue_look.dll";
inline constexpr char kQueueLookFunction[] = "LookAtQueue";
using LookAtQueueFunction = HHOOK (*)(DWORD thread);

}  // namespace test
