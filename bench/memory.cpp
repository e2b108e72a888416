// How much memory the program holds with a chapter of 100,000 characters open, against a bare
// window with one system edit holding the same text. Both run at once and are read in turns.
//
// The figure is the private memory that each has committed, as the system would have to find room
// for it; the working set is shown beside it. The program trims its working set while it idles,
// which changes what is resident but not what it holds.
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/bare_window.h"
#include "bench/support/figures.h"
#include "bench/support/idle.h"
#include "tests/e2e/program.h"

namespace {

constexpr std::size_t kCharacters = 100'000;
constexpr int kReadings = 5;
constexpr int kReadingGapMs = 1'000;
constexpr int kTrimMs = 3'500;  // the program's first trim after a change
constexpr double kMostRatio = 2;
constexpr double kMegabyte = 1 << 20;

double PrivateMegabytes(HANDLE process) {
  double bytes = 0;
  MEMORY_BASIC_INFORMATION region{};
  for (auto* at = static_cast<char*>(nullptr);
       VirtualQueryEx(process, at, &region, sizeof region) == sizeof region;
       at = static_cast<char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
      bytes += static_cast<double>(region.RegionSize);
  }
  return bytes / kMegabyte;
}

double WorkingSetMegabytes(HANDLE process) {
  PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
  GetProcessMemoryInfo(process, &counters, sizeof counters);
  return static_cast<double>(counters.WorkingSetSize) / kMegabyte;
}

struct Side {
  HANDLE process;
  std::vector<double> privateMb;
  std::vector<double> workingSetMb;

  void Read() {
    privateMb.push_back(PrivateMegabytes(process));
    workingSetMb.push_back(WorkingSetMegabytes(process));
  }
};

bool Measure() {
  const std::string text = bench::ChapterText(kCharacters);
  test::Program program;
  program.AddBook("卷一", {{"第一章", text}});
  program.Start();
  program.OpenChapter(0);
  const HWND editor = program.Control(test::kChapterEditor);
  test::Click(editor, {20, 20});
  test::Type("字");
  bench::Settle(program.Main());

  const bench::BareWindow bare(bench::LikeChapterEditor(program, text));
  if (!bare.Edit()) return false;
  test::Click(bare.Edit(), {20, 20});
  test::Type("字");
  bench::Settle(bare.Window());
  test::Pump(kTrimMs);

  Side skinned{program.Process(), {}, {}};
  Side plain{bare.Process(), {}, {}};
  for (int reading = 0; reading < kReadings; ++reading) {
    skinned.Read();
    plain.Read();
    test::Pump(kReadingGapMs);
  }
  program.Quit();

  const double bareMb = bench::Median(plain.privateMb);
  const double programMb = bench::Median(skinned.privateMb);
  std::printf("Memory with a chapter of %zu characters open, median of %d readings:\n", kCharacters,
              kReadings);
  std::printf("                 private  working set\n");
  std::printf("  bare window    %6.1f MB  %6.1f MB\n", bareMb, bench::Median(plain.workingSetMb));
  std::printf("  program        %6.1f MB  %6.1f MB\n", programMb,
              bench::Median(skinned.workingSetMb));
  return bench::WithinLimit(programMb / bareMb, kMostRatio);
}

}  // namespace

int main() { return bench::Verdict("bench.memory", Measure()); }
