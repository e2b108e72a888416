// Moving, resizing and maximising a window that has no caption or border for the system to handle.
#pragma once

#include <windows.h>

#include "skin/core/record.h"

namespace skin {

// The depth of the edges that resize, and the inset of the title text and the bottom bar.
inline constexpr int kBorderWidth = 3;

// What a press of the left button starts: nothing, a move, or sizing by one of the WMSZ_ edges.
inline constexpr int kNoDrag = 0;
inline constexpr int kDragToMove = -1;
int DragStartedAt(const SkinWindowRecord& record, POINT point, const RECT& client);

// Returns when the mouse button is let go, by when the window may be gone.
void BeginMoveOrResize(SkinWindowRecord& record, POINT point);
void UpdateResizeCursor(const SkinWindowRecord& record, POINT point);

// Lets the window be anything from a small one to the whole screen.
void SetDefaultTrackSizes(SkinWindowRecord& record);
void LimitTrackSizes(const SkinWindowRecord& record, MINMAXINFO& limits);
// For after a change of place or size: keeps the record's maximised mark true, and keeps a
// maximised window clear of the taskbar.
void FollowMaximizedState(SkinWindowRecord& record);

void LayoutDockedChildren(const SkinWindowRecord& record);

}  // namespace skin
