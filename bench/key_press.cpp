// How long a key press takes in the skinned chapter editor holding 100,000 characters, against the
// same key in a bare edit of the same size, font and text on a thread of this program. Both are
// measured in this one run, so only their ratio counts.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "bench/clock.h"
#include "platform/handle.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tests/e2e/program.h"

namespace {

constexpr int kPresses = 41;
constexpr double kMostRatio = 1.5;
constexpr std::size_t kCharacters = 100'000;

std::string ChapterText() {
  const std::wstring line = L"他回头望了一眼，山路上的雪已经没过了脚踝。\r\n";
  std::wstring text;
  while (text.size() < kCharacters) text += line;
  return platform::FromWide(text);
}

// From the key until the edit holds it and has painted it.
double PressKey(HWND edit) {
  const LRESULT before = SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0);
  INPUT events[] = {{.type = INPUT_KEYBOARD, .ki = {.wScan = L'字', .dwFlags = KEYEVENTF_UNICODE}},
                    {.type = INPUT_KEYBOARD,
                     .ki = {.wScan = L'字', .dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}}};
  const double start = bench::NowMs();
  SendInput(std::size(events), events, sizeof(INPUT));
  while (SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0) == before) SwitchToThread();
  RedrawWindow(GetAncestor(edit, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  SendMessageW(edit, WM_NULL, 0, 0);  // returns once the thread has done what the key asked
  return bench::NowMs() - start;
}

double MedianPressMs(HWND edit) {
  std::vector<double> times;
  for (int press = 0; press < kPresses; ++press) {
    times.push_back(PressKey(edit));
    test::Pump(30);
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}

double SkinnedMs() {
  test::Program program;
  program.AddBook("卷一", {{"第一章", ChapterText()}});
  program.Start();
  program.OpenChapter(0);
  const HWND editor = program.Control(test::kChapterEditor);
  test::Click(editor);
  test::Press({VK_CONTROL, VK_END});
  program.Settle();
  const double median = MedianPressMs(editor);
  program.Quit();
  return median;
}

// A plain window with a plain edit, run by a thread of its own as the program runs its editor.
double BareMs(SIZE size, const std::string& fontFace, int fontHeight) {
  HWND edit = nullptr;
  const HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::jthread owner([&] {
    const platform::OwnedWindow window(
        CreateWindowExW(WS_EX_TOPMOST, L"Static", L"", WS_POPUP | WS_VISIBLE, 50, 50, size.cx + 40,
                        size.cy + 40, nullptr, nullptr, nullptr, nullptr));
    edit = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", "",
                           WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, 20,
                           20, size.cx, size.cy, window.Get(), nullptr, nullptr, nullptr);
    const platform::OwnedFont font(CreateFontA(-fontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0,
                                               GB2312_CHARSET, 0, 0, 0, 0, fontFace.c_str()));
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
    SetWindowTextA(edit, ChapterText().c_str());
    SetForegroundWindow(window.Get());
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, -1, -1);
    SetEvent(ready);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  });
  WaitForSingleObject(ready, INFINITE);
  CloseHandle(ready);
  test::Pump(300);
  const double median = MedianPressMs(edit);
  PostThreadMessageW(GetWindowThreadProcessId(edit, nullptr), WM_QUIT, 0, 0);
  return median;
}

}  // namespace

int main() {
  // The chapter editor's client size and its font as the program first shows it.
  constexpr SIZE kEditorSize{647, 256};
  const double skinned = SkinnedMs();
  const double bare = BareMs(kEditorSize, "宋体", 12);
  const double ratio = skinned / bare;
  std::printf("A key in a chapter of %zu characters, median of %d presses:\n", kCharacters,
              kPresses);
  std::printf("  bare edit        %8.2f ms\n  skinned editor   %8.2f ms\n", bare, skinned);
  std::printf("  ratio            %8.2f (at most %.1f, aim 1.1)\n", ratio, kMostRatio);
  return ratio <= kMostRatio ? 0 : 1;
}
