// Telling the writer, in a plain message box, which files the program could not deal with.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace app {

using Paths = std::vector<std::string>;

// None of these shows anything for an empty list.
void TellNotRead(HWND owner, const Paths& paths);
void TellNotSaved(HWND owner, const Paths& paths);
void TellNotCreated(HWND owner, const Paths& paths);
void TellNotDeleted(HWND owner, const Paths& paths);

// True when the writer chooses to go on and lose what could not be saved.
bool AskToGoOnUnsaved(HWND owner, const Paths& paths);

}  // namespace app
