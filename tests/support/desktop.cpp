#include "tests/support/desktop.h"

#include <winternl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/handle.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tests/support/x_server.h"

namespace test {
namespace {

// Lets each input event arrive before the next is made.
constexpr int kInputPauseMs = 30;

constexpr int kFaultWaitMs = 60'000;
constexpr int kWaitAfterAFaultMs = 2'000;
// Set when a wait of kFaultWaitMs has run out in the running test.
std::atomic<bool> aWaitRanOut = false;

POINT OnScreen(HWND window, POINT point) {
  const RECT rect = platform::WindowRectOf(window);
  return {rect.left + point.x, rect.top + point.y};
}

void MouseEvents(std::initializer_list<DWORD> events) {
  for (const DWORD event : events) mouse_event(event, 0, 0, 0, 0);
  Pump(kInputPauseMs);
}

void KeyEvent(int key, DWORD flags) {
  keybd_event(static_cast<BYTE>(key), static_cast<BYTE>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
              flags, 0);
}

}  // namespace

void Pump(int milliseconds) {
  const ULONGLONG end = GetTickCount64() + milliseconds;
  for (;;) {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (GetTickCount64() >= end) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
  const ULONGLONG end = GetTickCount64() + milliseconds;
  while (!condition()) {
    if (GetTickCount64() >= end) return false;
    Pump(10);
  }
  return true;
}

bool WaitUntil(const std::function<bool()>& condition) {
  if (aWaitRanOut) return WaitUntil(condition, kWaitAfterAFaultMs);
  if (WaitUntil(condition, kFaultWaitMs)) return true;
  std::printf("A wait of %d s ran out: the rest of this test waits %d s at most each time.\n",
              kFaultWaitMs / 1000, kWaitAfterAFaultMs / 1000);
  aWaitRanOut = true;
  return false;
}

void ForgetRunOutWaits() { aWaitRanOut = false; }

POINT CentreOf(HWND window) {
  const RECT rect = platform::WindowRectOf(window);
  return {platform::Width(rect) / 2, platform::Height(rect) / 2};
}

COLORREF PixelOf(HWND window, POINT point) {
  const POINT at = OnScreen(window, point);
  return GetPixel(platform::WindowDc(nullptr).Get(), at.x, at.y);
}

void MoveMouse(HWND window, POINT point) {
  const POINT at = OnScreen(window, point);
  SetCursorPos(at.x, at.y);
  MouseEvents({MOUSEEVENTF_MOVE});
}

void MouseDown() { MouseEvents({MOUSEEVENTF_LEFTDOWN}); }

void MouseUp() { MouseEvents({MOUSEEVENTF_LEFTUP}); }

namespace {

// Points at the point and waits until the screen shows the window there; it clicks all the same
// when the screen does not, as what it shows may be what the test expects.
void PointAt(HWND window, POINT point) {
  MoveMouse(window, point);
  (void)XServerShowsAt(window, OnScreen(window, point));
}

}  // namespace

void Click(HWND window, POINT point) {
  PointAt(window, point);
  MouseDown();
  MouseUp();
}

void Click(HWND window) { Click(window, CentreOf(window)); }

void DoubleClick(HWND window, POINT point) {
  PointAt(window, point);
  MouseEvents({MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

void RightClick(HWND window, POINT point) {
  PointAt(window, point);
  MouseEvents({MOUSEEVENTF_RIGHTDOWN});
  MouseEvents({MOUSEEVENTF_RIGHTUP});
}

namespace {

std::string boxText;
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND box = FindWindowW(L"#32770", nullptr);
  if (!box || GetWindowThreadProcessId(box, nullptr) != GetCurrentThreadId()) return;
  KillTimer(nullptr, timer);
  boxText = platform::TextOf(GetDlgItem(box, 0xFFFF));
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

}  // namespace

void PutOnClipboard(std::wstring_view text) {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  if (auto* const units = memory ? static_cast<wchar_t*>(GlobalLock(memory)) : nullptr) {
    text.copy(units, text.size());
    units[text.size()] = L'\0';
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
  }
  CloseClipboard();
}

void TurnWheel(HWND window, POINT point, int notches) {
  MoveMouse(window, point);
  INPUT turn{.type = INPUT_MOUSE,
             .mi = {.mouseData = static_cast<DWORD>(-WHEEL_DELTA * notches),
                    .dwFlags = MOUSEEVENTF_WHEEL}};
  SendInput(1, &turn, sizeof turn);
  Pump(kInputPauseMs);
}

std::string TextOfBoxShownBy(const std::function<void()>& show) {
  boxText.clear();
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerBox);
  show();
  KillTimer(nullptr, timer);
  return std::exchange(boxText, {});
}

void Press(std::initializer_list<int> keys) {
  // Shift, Ctrl and Alt go through the X server, as a person's do; the other keys are Wine's alone.
  std::vector<int> held;
  for (const int key : keys) {
    if (HoldOnXServer(key, true)) held.push_back(key);
  }
  if (!held.empty()) {
    // The window in front reads what the X server has told it so far, a late move of the focus
    // too; a key that such a move let go is pressed again below.
    const HWND front = GetForegroundWindow();
    for (int answers = 0; answers < 2; ++answers) {
      SendMessageTimeoutW(front, WM_NULL, 0, 0, SMTO_NORMAL, 5'000, nullptr);
    }
  }
  for (const int key : keys) {
    if (std::ranges::find(held, key) == held.end() || GetAsyncKeyState(key) >= 0) KeyEvent(key, 0);
  }
  Pump(kInputPauseMs);
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
    if (!HoldOnXServer(*key, false)) KeyEvent(*key, KEYEVENTF_KEYUP);
  }
  Pump(kInputPauseMs);
}

void Type(std::string_view text) {
  for (const wchar_t unit : platform::ToWide(text)) {
    INPUT events[] = {{.type = INPUT_KEYBOARD, .ki = {.wScan = unit, .dwFlags = KEYEVENTF_UNICODE}},
                      {.type = INPUT_KEYBOARD,
                       .ki = {.wScan = unit, .dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}}};
    SendInput(std::size(events), events, sizeof(INPUT));
    Pump();
  }
  Pump(kInputPauseMs);
}

ScreenPixels GrabScreen(HWND window, const RECT& rect) {
  const POINT at = OnScreen(window, {rect.left, rect.top});
  ScreenPixels grabbed{.width = platform::Width(rect), .height = platform::Height(rect)};
  // A negative height puts the top row first.
  const BITMAPINFO info{
      .bmiHeader = {sizeof(BITMAPINFOHEADER), grabbed.width, -grabbed.height, 1, 32, BI_RGB}};
  void* bits = nullptr;
  const platform::OwnedBitmap bitmap(
      CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const platform::OwnedMemoryDc memory(CreateCompatibleDC(nullptr));
  {
    const platform::Selected selected(memory.Get(), bitmap.Get());
    BitBlt(memory.Get(), 0, 0, grabbed.width, grabbed.height, platform::WindowDc(nullptr).Get(),
           at.x, at.y, SRCCOPY);
  }
  GdiFlush();
  const auto* quads = static_cast<const RGBQUAD*>(bits);
  for (int i = 0; i < grabbed.width * grabbed.height; ++i) {
    grabbed.pixels.push_back(RGB(quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue));
  }
  return grabbed;
}

int CountGdiObjects() {
  int count = 0;
  for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle) {
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0) ++count;
  }
  return count;
}

// Wine keeps a process's GDI handles in a table in that process, which its PEB names as the shared
// handle table: one entry per handle value, live while its type byte is not 0.
int CountGdiObjects(HANDLE process) {
  constexpr std::size_t kTableInPeb = 0x94;  // of a 32-bit process
  constexpr std::size_t kEntrySize = 24;
  constexpr std::size_t kTypeInEntry = 14;
  constexpr std::size_t kEntries = 0x10000;
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess");
  const auto query =
      reinterpret_cast<decltype(&NtQueryInformationProcess)>(reinterpret_cast<void*>(found));
  PROCESS_BASIC_INFORMATION basic{};
  if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0) {
    return -1;
  }
  UINT32 table = 0;
  std::vector<BYTE> entries(kEntries * kEntrySize);
  const auto* peb = reinterpret_cast<const BYTE*>(basic.PebBaseAddress);
  if (!ReadProcessMemory(process, peb + kTableInPeb, &table, sizeof table, nullptr) || !table ||
      !ReadProcessMemory(process, reinterpret_cast<const void*>(static_cast<UINT_PTR>(table)),
                         entries.data(), entries.size(), nullptr)) {
    return -1;
  }
  int count = 0;
  for (std::size_t handle = 1; handle < kEntries; ++handle) {
    if (entries[handle * kEntrySize + kTypeInEntry] != 0) ++count;
  }
  return count;
}

void SaveScreenshot(std::string_view name, HWND window) {
  const char* folder = std::getenv("VELORIN_SCREENSHOTS");
  if (!folder) return;
  const RECT area = platform::WindowRectOf(window ? window : GetDesktopWindow());
  const int width = platform::Width(area);
  const int height = platform::Height(area);

  const BITMAPINFO info{.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB}};
  void* pixels = nullptr;
  const platform::OwnedBitmap bitmap(
      CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
  const platform::OwnedMemoryDc memory(CreateCompatibleDC(nullptr));
  const platform::Selected selected(memory.Get(), bitmap.Get());
  BitBlt(memory.Get(), 0, 0, width, height, platform::WindowDc(nullptr).Get(), area.left, area.top,
         SRCCOPY);
  // What GDI+ has left in the fourth byte would be taken for transparency by picture viewers.
  GdiFlush();
  for (int i = 0; i < width * height; ++i) static_cast<RGBQUAD*>(pixels)[i].rgbReserved = 0xFF;

  constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  const DWORD size = width * height * 4;
  const BITMAPFILEHEADER header{.bfType = 0x4D42, .bfSize = kHeaders + size, .bfOffBits = kHeaders};
  std::ofstream file(std::string(folder) + "/" + std::string(name) + ".bmp", std::ios::binary);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
  file.write(static_cast<const char*>(pixels), size);
}

}  // namespace test
