// How many paint messages the main window and its controls receive in 10 idle seconds with a
// chapter open and the caret in it. None is the answer: what has not changed is not painted again.
#include <windows.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/support/figures.h"
#include "bench/support/idle.h"
#include "bench/support/paint_counter.h"
#include "tests/e2e/program.h"

namespace {

constexpr int kIdleMs = 10'000;
constexpr int kMostPaints = 0;

bool Measure() {
  test::Program program;
  program.AddBook("卷一", {{"第一章", bench::ChapterText(10'000)}});
  program.Start();
  program.OpenChapter(0);
  test::Click(program.Control(test::kChapterEditor), {20, 20});
  SetCursorPos(0, GetSystemMetrics(SM_CYSCREEN) - 1);  // hovering nothing
  bench::Settle(program.Main());

  bench::PaintCounter counter(program.Main());
  // A counter that sees nothing would report idleness whatever happened.
  InvalidateRect(program.Main(), nullptr, TRUE);
  const bool seen = test::WaitUntil([&] { return counter.Count() > 0; }, 5'000);
  test::Pump(1'000);
  if (!counter.IsWatching() || !seen) {
    std::printf("The paint counter saw no paint of the main window, so it cannot count.\n");
    return false;
  }

  const int redrawn = counter.Count();
  counter.Clear();
  test::Pump(kIdleMs);
  const int paints = counter.Count();
  const std::map<std::string, int> byClass = counter.ByClass();
  program.Quit();
  std::printf("Paint messages to the main window and its controls in %d idle seconds:\n",
              kIdleMs / 1000);
  std::printf("  %d (at most %d; %d when the whole window was invalidated)\n", paints, kMostPaints,
              redrawn);
  for (const auto& [className, count] : byClass)
    std::printf("    %-20s %d\n", className.c_str(), count);
  return paints <= kMostPaints;
}

}  // namespace

int main() { return bench::Verdict("bench.idle_paint", Measure()); }
