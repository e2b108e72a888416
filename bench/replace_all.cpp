// How long 全部替换 takes in a chapter eight times as long as another, per byte of text. Both are
// measured in this one run, on the same machine at the same time, so only their ratio counts.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/clock.h"
#include "bench/support/figures.h"
#include "platform/window.h"
#include "tests/e2e/program.h"

namespace {

constexpr int kRounds = 9;
constexpr std::size_t kSmallBytes = 60'000;
constexpr std::size_t kGrowth = 8;
constexpr double kMostRatio = 1.5;
// In the find window.
constexpr POINT kFindBox{96, 31}, kReplaceBox{96, 69}, kReplaceAll{336, 105};

void Retype(HWND edit, std::string_view text) {
  test::Click(edit);
  test::Press({VK_CONTROL, 'A'});
  test::Type(text);
}

// From the click until the program is ready for the next input.
double ReplaceAll(const test::Program& program, HWND find, HWND editor) {
  const HWND button = test::ControlAt(find, kReplaceAll);
  const RECT rect = platform::WindowRectOf(button);
  SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  test::Pump(50);  // the move arrives before the clock starts

  const LRESULT before = SendMessageW(editor, WM_GETTEXTLENGTH, 0, 0);
  const double start = bench::NowMs();
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  while (SendMessageW(editor, WM_GETTEXTLENGTH, 0, 0) == before) SwitchToThread();
  SendMessageW(program.Main(), WM_NULL, 0, 0);  // returns once the handler has finished
  const double elapsed = bench::NowMs() - start;
  program.Settle();
  return elapsed;
}

// Milliseconds per thousand bytes of chapter.
double MedianMsPerKilobyte(std::size_t bytes) {
  test::Program program;
  std::string text;
  while (text.size() < bytes) text += "夜色 was quiet, 他回头望了一眼 the lamp 微明。\r\n";
  program.AddBook("卷一", {{"第一章", text}});
  program.Start();
  program.OpenChapter(0);
  const HWND editor = program.Control(test::kChapterEditor);
  test::Click(program.Control(test::kFindButton));
  const HWND find = program.WaitForWindow(452, 184);

  std::vector<double> times;
  for (int round = 0; round < kRounds; ++round) {
    // There and back, so that every round has the same work.
    const bool there = round % 2 == 0;
    Retype(test::ControlAt(find, kFindBox), there ? "夜色" : "夜色浓");
    Retype(test::ControlAt(find, kReplaceBox), there ? "夜色浓" : "夜色");
    times.push_back(ReplaceAll(program, find, editor) * 1000 / static_cast<double>(bytes));
  }
  program.Kill();
  std::ranges::sort(times);
  return times[times.size() / 2];
}

bool Measure() {
  const double small = MedianMsPerKilobyte(kSmallBytes);
  const double large = MedianMsPerKilobyte(kSmallBytes * kGrowth);
  const double ratio = large / small;
  std::printf("Replacing every occurrence, median of %d rounds, per 1,000 bytes:\n", kRounds);
  std::printf("  %7zu bytes  %8.3f ms\n", kSmallBytes, small);
  std::printf("  %7zu bytes  %8.3f ms\n", kSmallBytes * kGrowth, large);
  std::printf("  ratio          %8.2f (at most %.1f)\n", ratio, kMostRatio);
  return ratio <= kMostRatio;
}

}  // namespace

int main() { return bench::Verdict("bench.replace_all", Measure()); }
