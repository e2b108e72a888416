// The system's message box in the look of the skin.
#pragma once

#include <windows.h>

#include <string>

namespace skin {

// Gives the system's answer less one: 0 OK, 1 Cancel, 2 Abort, 3 Retry, 4 Ignore, 5 Yes, 6 No, and
// -1 when no box could be shown. Any thread may call it.
int ShowSkinnedMessageBox(HWND owner, const std::string& text, UINT flags,
                          const std::string& caption = "");

}  // namespace skin
