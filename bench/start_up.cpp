// How long the program takes from the end of its splash to a painted main window, with 2,000
// chapters in the library against an empty library. The two are started in turns in one run, so
// only their ratio counts.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/clock.h"
#include "bench/support/figures.h"
#include "bench/support/idle.h"
#include "tests/e2e/program.h"

namespace {

constexpr int kStarts = 9;
constexpr double kMostRatio = 2;

bool IsOfProcess(HWND window, const test::Program& program) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  return window && owner == GetProcessId(program.Process());
}

// The splash makes the main window when its time is up and goes once that is shown. The clock
// starts when the main window exists and stops when it, and all that it holds, is painted.
double Start(test::Program& program) {
  program.Launch();
  HWND main = nullptr;
  while (!IsOfProcess(main = FindWindowW(L"Velorin", nullptr), program)) {
    if (!program.IsRunning()) return -1;
    SwitchToThread();
  }
  const double start = bench::NowMs();
  const auto splashShows = [] {
    const HWND splash = FindWindowW(L"VelorinSplash", nullptr);
    return splash && IsWindowVisible(splash);
  };
  while (!IsWindowVisible(main) || splashShows()) SwitchToThread();
  bench::PaintNow(main);
  const double elapsed = bench::NowMs() - start;
  program.WaitForMainWindow();
  program.Quit();
  return elapsed;
}

bool Measure() {
  test::Program empty;
  test::Program full;
  std::string text = bench::ChapterText(2'000);
  std::vector<test::Chapter> book;
  for (int number = 1; number <= 2'000; ++number)
    book.push_back({"第" + std::to_string(number) + "章", text});
  full.AddBook("卷一", book);

  // The first start of each writes its settings and warms the file cache; it is not counted.
  std::vector<double> emptyTimes{Start(empty)};
  std::vector<double> fullTimes{Start(full)};
  emptyTimes.clear();
  fullTimes.clear();
  for (int round = 0; round < kStarts; ++round) {
    emptyTimes.push_back(Start(empty));
    fullTimes.push_back(Start(full));
  }
  const double emptyMs = bench::Median(emptyTimes);
  const double fullMs = bench::Median(fullTimes);
  std::printf("From the end of the splash to a painted main window, median of %d starts:\n",
              kStarts);
  std::printf("  empty library  %8.2f ms\n  2000 chapters  %8.2f ms\n", emptyMs, fullMs);
  return bench::WithinLimit(fullMs / emptyMs, kMostRatio);
}

}  // namespace

int main() { return bench::Verdict("bench.start_up", Measure()); }
