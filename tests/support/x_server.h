// The tests run under Wine on an X server, with a window manager that has its word on the focus.
// Input sent with SendInput reaches Wine alone, while a person's keyboard and mouse go through the
// X server first. Where the two would not agree, these bring the X server in. On a screen without
// one (Windows itself) they do nothing.
#pragma once

#include <windows.h>

namespace test {

// Presses or lets go Shift, Ctrl or Alt on the X server's own keyboard, and waits until Wine has
// taken it from there. Wine brings its state of these keys back in line with the X server's
// whenever the window manager moves the focus, and that can come late on a busy machine: a Shift
// that the X server never saw was then let go between its press and the key pressed with it.
// False for another key, without an X server, or when Wine did not take it in time; the X server
// has it all the same in that last case.
bool HoldOnXServer(int key, bool down);

// Waits until the window manager has made the top-level window the active one, as a person waits
// to see a window take the focus before clicking in it: until then a late word from the window
// manager on the focus can take it away in the middle of a click. True at once without an X server.
bool WindowManagerHasActivated(HWND window);

}  // namespace test
