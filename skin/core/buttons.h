// Skinned buttons of every kind: their registration, their window procedure and the way from an
// owner's WM_DRAWITEM to their painters.
#pragma once

#include <windows.h>

#include "skin/core/record.h"

namespace skin {

// The pass for the push buttons among the parent's direct children.
void SkinPushButtons(SkinWindowRecord& record, HWND parent);
bool IsPushButtonStyle(HWND button);

// Makes the button one of this kind: registers it, with its caption and font, unless it has an
// entry already, and makes it owner-drawn if the kind is. Null when another family has the window.
SkinButtonEntry* SkinButton(SkinWindowRecord& record, HWND button, SkinButtonKind kind);
// The 1-based index of the button's entry, or 0.
int FindButtonEntry(const SkinWindowRecord& record, HWND button);

LRESULT CALLBACK ButtonSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Paints the item when it is a skinned, owner-drawn button. The caller still passes the message on.
void DispatchOwnerDrawButton(const DRAWITEMSTRUCT& item);

}  // namespace skin
