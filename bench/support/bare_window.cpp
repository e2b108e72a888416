/*
 * Runs the bare window as a process of its own and finds its handles, so that a benchmark can
 * drive it beside the real program. LikeChapterEditor reads the look from a program that is
 * already running and writes the text file; the constructor then starts the helper and waits for
 * its window, and the destructor closes it.
 */
#include "bench/support/bare_window.h"

#include <cstdio>

#include "app/editor/fonts.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tests/support/desktop.h"

namespace bench {

BareWindow::BareWindow(const BareEdit& edit) {
  const std::string program = platform::ProgramFolder() + "\\bench.bare_window.exe";
  char numbers[64];
  // The order is fixed by the helper, which reads its arguments by position.
  std::snprintf(numbers, sizeof numbers, " %d %ld %ld %lu %lu", edit.font.points, edit.size.cx,
                edit.size.cy, edit.style, edit.extendedStyle);
  // The quotes keep a path or font name with spaces in one piece; otherwise the helper would count
  // too many arguments and quit.
  std::wstring line = platform::ToWide("\"" + program + "\" \"" + edit.textFile + "\" \"" +
                                       edit.font.face + "\"" + numbers);
  STARTUPINFOW startup{.cb = sizeof startup};
  PROCESS_INFORMATION started{};
  // CreateProcessW may write into the command line, hence the modifiable string.
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started)) {
    std::printf("%s did not start\n", program.c_str());
    return;
  }
  const platform::OwnedHandle thread(started.hThread);
  process_.Reset(started.hProcess);
  const DWORD id = started.dwProcessId;
  (void)test::WaitUntil([&] {
    // Other processes may have windows of this class, so the walk goes through them all and
    // accepts only a visible one owned by the new process.
    for (HWND found = nullptr;
         (found = FindWindowExW(nullptr, found, kBareWindowClass, nullptr));) {
      DWORD owner = 0;
      GetWindowThreadProcessId(found, &owner);
      if (owner == id && IsWindowVisible(found)) window_ = found;
    }
    return window_ != nullptr;
  });
  edit_ = FindWindowExA(window_, nullptr, "Edit", nullptr);
}

BareWindow::~BareWindow() {
  // Posted rather than sent, so a helper that hangs can't block here; after ten seconds it is
  // ended by force.
  if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
  if (process_ && WaitForSingleObject(process_.Get(), 10'000) == WAIT_TIMEOUT)
    TerminateProcess(process_.Get(), 0);
}

BareEdit LikeChapterEditor(const test::Program& program, const std::string& text) {
  // Must be written before a BareWindow is made, as the helper reads it once while starting.
  program.Folder().Write("bare.txt", text);
  const HWND editor = program.Control(test::kChapterEditor);
  const RECT size = platform::WindowRectOf(editor);
  return {
      .textFile = program.Folder().PathOf("bare.txt"),
      .font = {.face = platform::TextOf(program.Control(test::kFaceCombo)),
               .points =
                   app::FontSizeInPoints(platform::TextOf(program.Control(test::kSizeCombo)))},
      .size = {platform::Width(size), platform::Height(size)},
      .style = platform::StyleOf(editor),
      .extendedStyle = WS_EX_CLIENTEDGE,
  };
}

}  // namespace bench
