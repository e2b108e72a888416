// The system's message box in the look of the skin.
#pragma once

#include <windows.h>

#include <string>

#include "platform/ui/dialogs.h"

namespace skin {

// Any thread may call it. Without a caption, the box has the one that plain boxes get.
platform::Answer ShowSkinnedMessageBox(HWND owner, const std::string& text, UINT flags,
                                       const std::string& caption = "信息：");

}  // namespace skin
