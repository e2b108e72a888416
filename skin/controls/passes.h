// The passes that hand the direct children of a window over to their skins. `record` is that of
// the skinned window that owns them. A control that is skinned already is left as it is.
#pragma once

#include <windows.h>

namespace skin {

struct SkinWindowRecord;

// For a window or a container: push buttons, check and radio buttons, edits and combo boxes,
// trackbars, progress bars, list-like controls, up-downs and headers, in this order.
void RunControlPasses(SkinWindowRecord& record, HWND parent);

// For a message box: the same, and then statics and toolbars.
void RunDialogPasses(SkinWindowRecord& record, HWND dialog);

}  // namespace skin
