// How long a key press takes in the real chapter editor, skinned, holding 100,000 characters,
// with the count that follows it and the repaint, against the same key in a bare system edit of the
// same size, font and text, in a program of its own as the real editor is. Both run at once and
// take turns, so a busy machine slows both alike and only their ratio counts.
#include <windows.h>

#include <array>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "app/editor/fonts.h"
#include "bench/support/bare_window.h"
#include "bench/support/clock.h"
#include "bench/support/figures.h"
#include "bench/support/idle.h"
#include "platform/window.h"
#include "tests/e2e/program.h"

namespace {

constexpr std::size_t kCharacters = 100'000;
constexpr int kTurns = 12;
constexpr int kKeysPerTurn = 4;  // a character, then Backspace, so the text stays as it was
constexpr double kMostRatio = 1.5;
constexpr double kAimRatio = 1.1;
constexpr double kWaitMs = 10'000;

struct Side {
  HWND top;
  HWND edit;
  POINT uncovered;  // where a click on the top window reaches it and brings it forward
  HWND count;       // the label that the key changes last, if any
  std::vector<double> typed;
  std::vector<double> erased;

  std::vector<double> All() const {
    std::vector<double> all = typed;
    all.insert(all.end(), erased.begin(), erased.end());
    return all;
  }
};

void SendKey(bool typing) {
  constexpr wchar_t kTyped = L'字';
  const DWORD unicode = typing ? KEYEVENTF_UNICODE : 0;
  const WORD key = typing ? 0 : VK_BACK;
  const WORD scan = typing ? kTyped : static_cast<WORD>(MapVirtualKeyW(VK_BACK, MAPVK_VK_TO_VSC));
  INPUT events[] = {{.type = INPUT_KEYBOARD, .ki = {.wVk = key, .wScan = scan, .dwFlags = unicode}},
                    {.type = INPUT_KEYBOARD,
                     .ki = {.wVk = key, .wScan = scan, .dwFlags = unicode | KEYEVENTF_KEYUP}}};
  SendInput(std::size(events), events, sizeof(INPUT));
}

// From the key until its character is in, the count that follows it is shown, and everything they
// changed is painted.
double Press(const Side& side, bool typing) {
  const LRESULT before = SendMessageW(side.edit, WM_GETTEXTLENGTH, 0, 0);
  const std::string counted = side.count ? platform::TextOf(side.count) : "";
  const double start = bench::NowMs();
  SendKey(typing);
  // The editor counts once the key is over, from a message of its own, which comes after the text
  // has changed.
  while (SendMessageW(side.edit, WM_GETTEXTLENGTH, 0, 0) == before ||
         (side.count && platform::TextOf(side.count) == counted)) {
    if (bench::NowMs() - start > kWaitMs) return -1;
    SwitchToThread();
  }
  bench::PaintNow(side.top);
  return bench::NowMs() - start;
}

// False when a key did not arrive.
bool TakeTurn(Side& side) {
  test::Click(side.top, side.uncovered);
  test::Click(side.edit, {20, 20});
  // In the middle of the text, where the edit has the most to move.
  const LRESULT middle = SendMessageW(side.edit, WM_GETTEXTLENGTH, 0, 0) / 2;
  SendMessageW(side.edit, EM_SETSEL, middle, middle);
  SendMessageW(side.edit, EM_SCROLLCARET, 0, 0);
  SetCursorPos(0, GetSystemMetrics(SM_CYSCREEN) - 1);  // hovering nothing
  bench::Settle(side.top);
  for (int key = 0; key < kKeysPerTurn; ++key) {
    const bool typing = key % 2 == 0;
    const double elapsed = Press(side, typing);
    if (elapsed < 0) return false;
    (typing ? side.typed : side.erased).push_back(elapsed);
    bench::Settle(side.top);
  }
  return true;
}

bool Measure() {
  const std::string text = bench::ChapterText(kCharacters);
  test::Program program;
  program.AddBook("卷一", {{"第一章", text}});
  program.Start();
  program.OpenChapter(0);
  Side skinned{program.Main(),
               program.Control(test::kChapterEditor),
               {10, 10},
               program.Control(test::kCountLabel),
               {},
               {}};

  const RECT size = platform::WindowRectOf(skinned.edit);
  const bench::BareWindow bare(bench::LikeChapterEditor(program, text));
  if (!bare.Edit()) return false;
  // The two overlap on this screen, the bare one in the bottom-right corner, out of the way of the
  // program's top-left corner.
  const RECT outer = platform::WindowRectOf(bare.Window());
  SetWindowPos(bare.Window(), nullptr, GetSystemMetrics(SM_CXSCREEN) - platform::Width(outer),
               GetSystemMetrics(SM_CYSCREEN) - platform::Height(outer), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  Side plain{
      bare.Window(), bare.Edit(), {platform::Width(outer) - 15, platform::Height(outer) - 15},
      nullptr,       {},          {}};
  std::printf("Pressing a key in %ld characters, %s %d points, %d x %d, median of %d keys:\n",
              static_cast<long>(SendMessageW(skinned.edit, WM_GETTEXTLENGTH, 0, 0)),
              platform::TextOf(program.Control(test::kFaceCombo)).c_str(),
              app::FontSizeInPoints(platform::TextOf(program.Control(test::kSizeCombo))),
              platform::Width(size), platform::Height(size), kTurns * kKeysPerTurn);

  for (int turn = 0; turn < kTurns; ++turn) {
    for (Side* side : turn % 2 == 0 ? std::array{&plain, &skinned} : std::array{&skinned, &plain}) {
      if (!TakeTurn(*side)) {
        std::printf("A key did not reach the %s; the focus was in %s.\n",
                    side == &plain ? "bare edit" : "chapter editor",
                    platform::ClassNameOf(GetForegroundWindow()).c_str());
        return false;
      }
    }
  }
  program.Quit();
  const double bareMs = bench::Median(plain.All());
  const double skinnedMs = bench::Median(skinned.All());
  for (const auto& [name, side, ms] :
       {std::tuple{"bare edit     ", &plain, bareMs}, {"chapter editor", &skinned, skinnedMs}}) {
    std::printf("  %s %8.2f ms  (a character %.2f, Backspace %.2f)\n", name, ms,
                bench::Median(side->typed), bench::Median(side->erased));
  }
  const bool within = bench::WithinLimit(skinnedMs / bareMs, kMostRatio);
  std::printf("  aiming at      %8.1f\n", kAimRatio);
  return within;
}

}  // namespace

int main() { return bench::Verdict("bench.key_press", Measure()); }
