// Using the screen as a person does: waiting, looking, pointing and typing. It works on the test's
// own windows and on those of another process alike.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace test {

// Both keep this thread's windows responsive. Pumping for a time is no way to wait for something:
// wait for it.
void Pump(int milliseconds = 0);
// Gives up after a time that only a fault reaches, even on a machine so busy that the program runs
// many times slower than alone. Once such a wait has run out, the test has failed, and its later
// waits give up after a few seconds, so that one fault does not cost a minute for each of them.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
// Gives up after the time given, which may be part of what the test expects.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, int milliseconds);
// Gives the next test its full waits again.
void ForgetRunOutWaits();

// Points are relative to the window's top-left corner.
POINT CentreOf(HWND window);
COLORREF PixelOf(HWND window, POINT point);
void MoveMouse(HWND window, POINT point);
void MouseDown();
void MouseUp();
void Click(HWND window, POINT point);
void Click(HWND window);
void DoubleClick(HWND window, POINT point);
void RightClick(HWND window, POINT point);
// Turns the wheel over the point by whole notches, towards the writer when `notches` is positive.
void TurnWheel(HWND window, POINT point, int notches);

// Puts the text on the clipboard, as another program copying it would.
void PutOnClipboard(std::wstring_view text);

// Runs `show`, which puts up a plain message box of this thread, answers the box with OK and gives
// its text; the empty text when no box came.
std::string TextOfBoxShownBy(const std::function<void()>& show);

// Presses the keys in order and lets them go in reverse: Press({VK_CONTROL, 'S'}).
void Press(std::initializer_list<int> keys);
// Types GBK text into whatever has the keyboard focus.
void Type(std::string_view text);

// What the screen shows in a rectangle of the window, row by row from the top.
struct ScreenPixels {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;

  COLORREF At(int x, int y) const { return pixels[y * width + x]; }
};
ScreenPixels GrabScreen(HWND window, const RECT& rect);

// The GDI objects alive in this process. Unlike GetGuiResources it sees a leak under Wine too.
int CountGdiObjects();
// The same for another process, such as the program under test, read from its memory; -1 when it
// cannot be read. Built on how Wine keeps the handles: compare it with CountGdiObjects for this
// process before trusting it.
int CountGdiObjects(HANDLE process);

// Writes "<name>.bmp" into the folder that VELORIN_SCREENSHOTS names, when it is set. The null
// window stands for the whole screen.
void SaveScreenshot(std::string_view name, HWND window = nullptr);

}  // namespace test
