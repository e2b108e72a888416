// How long switching chapters takes in a library of 2,000 chapters against one of 10. Both are
// measured in this one run, on the same machine at the same time, so only their ratio counts.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/clock.h"
#include "bench/support/figures.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tests/e2e/program.h"

namespace {

constexpr int kSwitches = 41;
constexpr double kMostRatio = 1.5;

std::string ChapterName(int number) { return "第" + std::to_string(number) + "章"; }

// From the double-click until the program is ready for the next input.
double SwitchTo(const test::Program& program, int chapter) {
  const HWND tree = program.Control(test::kBookTree);
  const RECT rect = platform::WindowRectOf(tree);
  const POINT row = program.TreeRow(1 + chapter);
  SetCursorPos(rect.left + row.x, rect.top + row.y);
  test::Pump(50);  // the move arrives before the clock starts

  const std::string path = "\\" + ChapterName(chapter + 1) + ".txt";
  const double start = bench::NowMs();
  for (const DWORD event :
       {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
    mouse_event(event, 0, 0, 0, 0);
  }
  while (!platform::EndsWith(platform::TextOf(program.Main()), path)) SwitchToThread();
  SendMessageW(program.Main(), WM_NULL, 0, 0);  // returns once the handler has finished
  return bench::NowMs() - start;
}

double MedianSwitchMs(int chapters) {
  test::Program program;
  std::string text;
  for (int line = 0; line < 100; ++line) text += "他回头望了一眼，山路上的雪已经没过了脚踝。\r\n";
  std::vector<test::Chapter> book;
  for (int number = 1; number <= chapters; ++number) book.push_back({ChapterName(number), text});
  program.AddBook("卷一", book);
  program.Start();
  const HWND tree = program.Control(test::kBookTree);
  SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  program.Settle();

  std::vector<double> times;
  for (int i = 0; i < kSwitches; ++i) times.push_back(SwitchTo(program, i % 2));
  program.Quit();
  std::ranges::sort(times);
  return times[times.size() / 2];
}

bool Measure() {
  const double small = MedianSwitchMs(10);
  const double large = MedianSwitchMs(2000);
  const double ratio = large / small;
  std::printf("Switching chapters, median of %d switches:\n", kSwitches);
  std::printf("  10 chapters    %8.2f ms\n  2000 chapters  %8.2f ms\n", small, large);
  std::printf("  ratio          %8.2f (at most %.1f)\n", ratio, kMostRatio);
  return ratio <= kMostRatio;
}

}  // namespace

int main() { return bench::Verdict("bench.chapter_switch", Measure()); }
