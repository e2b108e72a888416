// How long saving a changed chapter of 1 MB takes, from Ctrl+S until the program is ready again,
// against writing and flushing the same bytes to a new file. The two take turns in one run, so only
// their ratio counts.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/clock.h"
#include "bench/support/figures.h"
#include "bench/support/idle.h"
#include "platform/files.h"
#include "tests/e2e/program.h"

namespace {

constexpr std::size_t kBytes = 1 << 20;
constexpr int kRounds = 15;
constexpr double kMostRatio = 3;
constexpr int kWaitMs = 30'000;

LONGLONG SizeOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
  return (static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

void KeyEvent(BYTE key, DWORD flags) {
  keybd_event(key, static_cast<BYTE>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), flags, 0);
}

// A character typed, or taken away again: either way the text differs from what was last saved.
void Change(const test::Program& program, int round) {
  if (round % 2 == 0) {
    test::Type("字");
  } else {
    test::Press({VK_BACK});
  }
  bench::Settle(program.Main());
}

// The chapter's file changes as the last step of writing it; the rest of the save follows.
double Save(const test::Program& program, const std::string& chapter) {
  const LONGLONG before = SizeOf(chapter);
  const double start = bench::NowMs();
  KeyEvent(VK_CONTROL, 0);
  KeyEvent('S', 0);
  KeyEvent('S', KEYEVENTF_KEYUP);
  KeyEvent(VK_CONTROL, KEYEVENTF_KEYUP);
  const ULONGLONG end = GetTickCount64() + kWaitMs;
  while (SizeOf(chapter) == before && GetTickCount64() < end) SwitchToThread();
  SendMessageW(program.Main(), WM_NULL, 0, 0);  // returns once the handler has finished
  const double elapsed = bench::NowMs() - start;
  bench::Settle(program.Main());
  return SizeOf(chapter) == before ? -1 : elapsed;
}

double WriteAndFlush(const std::string& path, const std::string& bytes) {
  const double start = bench::NowMs();
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  const bool whole =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
      written == bytes.size() && FlushFileBuffers(file);
  CloseHandle(file);
  const double elapsed = bench::NowMs() - start;
  DeleteFileA(path.c_str());
  return whole ? elapsed : -1;
}

bool Measure() {
  std::string text;
  while (text.size() < kBytes) text += bench::ChapterText(1);
  test::Program program;
  program.AddBook("卷一", {{"第一章", text}});
  program.Start();
  program.OpenChapter(0);
  test::Click(program.Control(test::kChapterEditor), {20, 20});
  const std::string chapter = program.Folder().PathOf("书籍\\卷一\\第一章.txt");
  const std::string plain = program.Folder().PathOf("plain.txt");

  std::vector<double> saves;
  std::vector<double> writes;
  for (int round = 0; round < kRounds; ++round) {
    Change(program, round);
    const double saved = Save(program, chapter);
    const std::string bytes = platform::ReadWholeFile(chapter).value_or("");
    const double written = WriteAndFlush(plain, bytes);
    if (saved < 0 || written < 0) {
      std::printf("Round %d: the %s was not written.\n", round, saved < 0 ? "chapter" : "copy");
      return false;
    }
    saves.push_back(saved);
    writes.push_back(written);
  }
  program.Quit();
  const double save = bench::Median(saves);
  const double write = bench::Median(writes);
  std::printf("Saving a changed chapter of %lld bytes, median of %d rounds:\n", SizeOf(chapter),
              kRounds);
  std::printf("  write, flush   %8.2f ms\n  save           %8.2f ms\n", write, save);
  return bench::WithinLimit(save / write, kMostRatio);
}

}  // namespace

int main() { return bench::Verdict("bench.save", Measure()); }
