// What an ActiveX control needs of the window it lives in.
#pragma once

#include <windows.h>

#include <oleidl.h>

#include "platform/com_ptr.h"

namespace platform {

// A site that gives the control the whole client area of `window`, and no menus or tool bars.
ComPtr<IOleClientSite> MakeControlSite(HWND window);

}  // namespace platform
