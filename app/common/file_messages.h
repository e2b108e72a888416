// Telling the writer, in a plain message box, which files the program could not deal with.
#pragma once

#include <windows.h>

#include "app/common/program_files.h"
#include "platform/failure.h"

namespace app {

// None of these shows anything for an empty list.
void TellNotRead(HWND owner, const Paths& paths);
void TellTooLarge(HWND owner, const Paths& paths);
void TellNotSaved(HWND owner, const Paths& paths);
void TellNotCreated(HWND owner, const Paths& paths);
void TellNotDeleted(HWND owner, const Paths& paths);

// True when the writer chooses to go on and lose what could not be saved.
bool AskToGoOnUnsaved(HWND owner, const Paths& paths);

// For a replace all whose result the chapter editor could not hold.
void TellReplacedTooLarge(HWND owner);
// For what a boundary caught: what the writer was doing has failed, and nothing else changed.
void TellFailure(HWND owner, platform::FailureKind kind);

}  // namespace app
