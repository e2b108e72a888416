// The buttons at the right end of a title bar: which there are, where they lie and what they do.
// A button is named by its 1-based position from the left, and 0 is none.
#pragma once

#include <windows.h>

#include "skin/core/record.h"

namespace skin {

// Gives the record the buttons that are asked for, those that the window's style allows, and the
// close button, each with its tooltip.
void CreateTitleButtons(SkinWindowRecord& record, bool help, bool mainMenu);
// Puts the strip against the client's right edge, and the buttons and their tooltips into it.
void ArrangeTitleButtons(SkinWindowRecord& record);

// Null for a position that no button has.
const TitleButtonEntry* TitleButtonAt(const SkinWindowRecord& record, int position);
// A button's own edges do not count as part of it.
int HitTestTitleButton(const SkinWindowRecord& record, POINT point);
int FindMaximizeButton(const SkinWindowRecord& record);
bool IsInTitleButtonStrip(const SkinWindowRecord& record, POINT point);

// May destroy the window.
void RunTitleButtonAction(SkinWindowRecord& record, int position);

}  // namespace skin
