// Edits: a painted frame and, when controls are see-through, text over the background.
#pragma once

#include <windows.h>

namespace skin {

struct SkinWindowRecord;

void SkinEdit(SkinWindowRecord& record, HWND edit);

// For a see-through edit that tells its parent it is about to redraw or that its text changed:
// repaints the lines whose text can differ when the change came from a key, a paste or a cut, and
// the whole edit otherwise.
void RepaintEditedText(HWND edit, int notification);

// True while the skin has a see-through edit paint its text over a background put in place for it.
bool IsPaintingOverBackground(HWND edit);

}  // namespace skin
