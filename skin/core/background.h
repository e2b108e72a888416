// What lies behind a control: its window's back buffer or a background panel's picture, under the
// fill of a container. Rectangles are in the control's window coordinates.
#pragma once

#include <windows.h>

#include "skin/core/background_stamp.h"
#include "skin/core/memory_dc.h"
#include "skin/core/record_list.h"

namespace skin {

// A copy of what lies behind that part of the control; black while the source has not been painted.
// None for a control that has neither a skinned window nor a background panel above it.
[[nodiscard]] MemoryDc CreateControlBackground(HWND control, const RECT& rect);
// The same for the client area, under white at SkinVeilAlpha.
[[nodiscard]] MemoryDc MakeVeiledBackgroundDC(HWND control);
// The bare picture, without any fill, copied to the same place in `dc`.
void CopyPictureBehind(HWND control, HDC dc, const RECT& rect);

// Gives the record a new, black back buffer and tells the window's properties of it.
HDC ReplaceBackBuffer(SkinWindowRecord& record, int width, int height);

// Whoever changes what controls show through, by drawing a back buffer or a panel's picture anew or
// by changing a container's fill, calls this when done.
void NoteBackgroundChanged();

BackgroundStamp BackgroundStampOf(HWND control);

// Null when the window is not among the record's containers.
ContainerSkinRecord* FindContainerRecord(SkinWindowRecord& record, HWND window);
// The nearest container above the window and below `stop` that the skin paints.
ContainerSkinRecord* FindPaintedContainerAncestor(SkinWindowRecord& record, HWND window, HWND stop);

// The first thing on the way up from a window that gives it a background.
struct BackgroundSource {
  HWND panel = nullptr;  // a background panel; when it is set, the other two are not
  RecordPtr record;      // null when nothing was found
  ContainerSkinRecord* container = nullptr;  // a container of that record, met before its window
};

BackgroundSource FindBackgroundSource(HWND window);

}  // namespace skin
