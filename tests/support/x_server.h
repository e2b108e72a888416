// The tests run under Wine on an X server, with a window manager that has its word on the focus.
// Input sent with SendInput reaches Wine alone, while a person's keyboard goes through the X server
// first, and a person sees a window come before using it. Where the two would not agree, these
// bring the X server in, through the hand on it that scripts/sandbox gives each run. Without one
// (Windows itself) they do nothing.
#pragma once

#include <windows.h>

namespace test {

// Presses or lets go Shift, Ctrl or Alt on the X server's own keyboard, and waits until Wine has
// taken it from there. Wine brings its state of these keys back in line with the X server's
// whenever the window manager moves the focus, and that can come late on a busy machine: a Shift
// that the X server never saw was then let go between its press and the key pressed with it.
// False for another key, without the X server, or when Wine did not take the key in time (it says
// so); the X server has it all the same in that last case.
bool HoldOnXServer(int key, bool down);

// Waits until the X server shows the top-level window that Wine has just shown, standing still
// where Wine has it. The window manager frames a new window in steps, late on a busy machine, and
// Wine follows each step: a click aimed where Wine had the window a moment before could miss it,
// and Wine's own order of the windows can differ from the screen's meanwhile. True at once without
// the X server, and once Wine has hidden or minimised the window again; false, and it says so, when
// that did not come in time.
bool XServerShows(HWND window);

// Waits until the screen shows the window, or the top-level window that holds it, under the mouse
// pointer standing at the point of the screen, as a person looks before clicking: Wine's own order
// of the windows, which routes the input, can differ from the screen's for a while. True at once
// without the X server, or where the pointer could not be put at the point (Wine does not move it
// while another program holds it); false, and it says so, when the screen did not show the window
// there within a few seconds.
bool XServerShowsAt(HWND window, POINT onScreen);

}  // namespace test
