// What skinned windows and containers alike do with the messages their child controls send them.
#pragma once

#include <windows.h>

#include <optional>

namespace skin {

struct SkinWindowRecord;

// Looks after WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC, WM_CTLCOLORLISTBOX, WM_CTLCOLORBTN, WM_COMMAND,
// WM_NOTIFY and WM_DRAWITEM, and ignores every other message. Gives the result to return, or none
// when the message is still to be passed on.
std::optional<LRESULT> HandleChildMessage(SkinWindowRecord& record, UINT message, WPARAM wParam,
                                          LPARAM lParam);

// The part of it for WM_COMMAND: a see-through control whose content may have moved is repainted.
void RepaintOnCommand(HWND control, WPARAM command);

}  // namespace skin
