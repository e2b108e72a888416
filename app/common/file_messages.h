// Telling the writer, in a plain message box, which files the program could not deal with.
#pragma once

#include <windows.h>

#include "app/common/program_files.h"
#include "platform/failure.h"
#include "platform/ui/edit_box.h"

namespace app {

// None of these shows anything for an empty list.
void TellNotRead(HWND owner, const Paths& paths);
void TellTooLarge(HWND owner, const Paths& paths);
void TellNotSaved(HWND owner, const Paths& paths);
void TellNotCreated(HWND owner, const Paths& paths);
void TellNotDeleted(HWND owner, const Paths& paths);

// True when the writer chooses to go on and lose what could not be saved.
bool AskToGoOnUnsaved(HWND owner, const Paths& paths);

// What became of the chapter open before one that the editors could not take.
enum class EarlierChapter { None, StaysOpen, Closed };
// For a chapter that the editors could not take.
void TellNotShown(HWND owner, const std::string& path, EarlierChapter earlier);
// For what an editor refused, since it would then hold more than it can open, or for text that
// took it past that by another way in.
void TellEditorFull(HWND owner, platform::EditBox::LimitNews news);
// For a new alignment that the chapter could not take, for want of memory to make its editor again.
void TellAlignmentKept(HWND owner);
// For a replace all whose result the chapter editor could not hold.
void TellReplacedTooLarge(HWND owner);
// For what a boundary caught: what the writer was doing has failed. Whether the editors are still
// there to go on with, which they are not once the main window has gone.
void TellFailure(HWND owner, platform::FailureKind kind, bool deskOpen);

}  // namespace app
