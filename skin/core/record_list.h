// The process-wide list of skinned windows. Any thread may call these: the list is locked inside
// each, and never while a message is sent. A record's 1-based index changes when an earlier window
// closes, so code holds on to the record and not to the index.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "skin/core/properties.h"
#include "skin/core/record.h"

namespace skin {

// Keeps a record's memory valid, but says nothing of its window: after anything that can destroy
// the window, look the record up again.
using RecordPtr = std::shared_ptr<SkinWindowRecord>;

// Appends an empty record and gives the window its index. Null for a window that has a record
// already, for a handle that is no window, and once the skin has been shut down.
[[nodiscard]] RecordPtr AddSkinRecord(HWND window);
// For WM_NCDESTROY: frees the window's record, and renumbers the later ones and their controls.
void ReleaseSkinWindow(HWND window);

// The index of the window's record, or 0.
int FindSkinRecord(HWND window);
// Null for a window that has none.
RecordPtr RecordOf(HWND window);
// The record of the nearest skinned ancestor or owner. The window itself is not considered.
RecordPtr FindOwningRecord(HWND window);
// The record that a control's owner index names. Null when the index is out of range.
RecordPtr RecordNamedBy(HWND control, const SubclassProperties& properties = kSkinProperties);
// Message boxes are among them, and may belong to another thread: see IsOnThisThread.
std::vector<RecordPtr> AllSkinRecords();
// Of a record for which this is false, read nothing but `window`.
bool IsOnThisThread(const SkinWindowRecord& record);

// Puts `proc` in front of the window's procedure, for the record's own window or for one of its
// controls; the control's owner index is kept up to date from then on. False, and nothing done,
// when the window is subclassed under these properties already or the record has been released.
//
// The skin's procedures are wide ones, so that no text loses a character on its way through them:
// they call DefWindowProcW, and a text in a message is UTF-16 (see TextParameter).
bool Subclass(const SkinWindowRecord& record, HWND window, WNDPROC proc,
              const SubclassProperties& properties = kSkinProperties);

// For WM_NCDESTROY of a control: forgets its subclassing, which is undone with the window.
void ForgetSubclassing(const SkinWindowRecord& record, HWND control);

// Undoes all subclassing and frees every record.
void ReleaseAllSkinWindows();

}  // namespace skin
