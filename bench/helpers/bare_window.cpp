// A window with one system edit, made as the chapter editor is made but with no skin, no count and
// no other control. Arguments: text file, font face, points, width, height, style, extended style.
#include "bench/support/bare_window.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/text.h"

namespace {

// The program's own name counts as the first, ahead of the seven real arguments.
constexpr int kArguments = 8;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // DefWindowProcW answers WM_CLOSE by destroying the window, so closing it ends the message loop
  // and with it the process.
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

// Unsigned, because a window style may use the top bit of its 32. Text without digits gives 0.
unsigned long Number(const wchar_t* text) { return std::wcstoul(text, nullptr, 10); }

}  // namespace

int main() {
  int count = 0;
  wchar_t** const arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count != kArguments) return 2;
  // A file that can't be read leaves the edit empty instead of ending the program.
  const std::string text = platform::ReadWholeFile(platform::FromWide(arguments[1])).value_or("");
  const platform::Font font{.face = platform::FromWide(arguments[2]),
                            .points = static_cast<int>(Number(arguments[3]))};
  const auto width = static_cast<int>(Number(arguments[4]));
  const auto height = static_cast<int>(Number(arguments[5]));

  const HINSTANCE instance = GetModuleHandleW(nullptr);
  const WNDCLASSW windowClass{.lpfnWndProc = WindowProcedure,
                              .hInstance = instance,
                              .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                              .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                              .lpszClassName = bench::kBareWindowClass};
  RegisterClassW(&windowClass);
  // Leaves 20 pixels on each side of the edit: a width of 600 needs a client area of 640.
  // AdjustWindowRect then moves left and top below zero, so the outer size is taken from
  // differences.
  RECT outer{0, 0, width + 40, height + 40};
  AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
  const HWND window = CreateWindowW(windowClass.lpszClassName, L"bare", WS_OVERLAPPEDWINDOW, 100,
                                    100, outer.right - outer.left, outer.bottom - outer.top,
                                    nullptr, nullptr, instance, nullptr);
  // WS_DISABLED is removed so that the edit takes clicks and keys even if the style was copied
  // from a disabled one.
  const HWND edit = CreateWindowExW(Number(arguments[7]), L"Edit", L"",
                                    (Number(arguments[6]) & ~WS_DISABLED) | WS_CHILD | WS_VISIBLE,
                                    20, 20, width, height, window, nullptr, instance, nullptr);
  LocalFree(arguments);
  // WM_SETFONT doesn't hand over ownership, so the font must live as long as the edit uses it,
  // here until main returns.
  const platform::OwnedFont handle = platform::MakeFont(font);
  SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(handle.Get()), FALSE);
  // Zero lifts the default limit on typed text, which a long chapter would already exceed, so that
  // keys would change nothing.
  SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
  SetWindowTextW(edit, platform::ToWide(text).c_str());
  // Shown last: BareWindow takes visibility as the sign that the edit exists and holds its text.
  ShowWindow(window, SW_SHOW);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
