// The passes that hand the direct children of a window over to their skins. `recordIndex` is the
// position in SkinWindowList of the skinned window that owns them. A control that is skinned
// already is left as it is.
#pragma once

#include <windows.h>

namespace skin {

// For a window or a container: push buttons, check and radio buttons, edits and combo boxes,
// trackbars, progress bars, list-like controls, up-downs and headers, in this order.
void RunControlPasses(int recordIndex, HWND parent);

// For a message box: the same, and then statics and toolbars.
void RunDialogPasses(int recordIndex, HWND dialog);

}  // namespace skin
