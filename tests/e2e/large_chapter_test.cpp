// Chapters near the most that an editor takes, each of which takes minutes to open under Wine:
// they run beside the other tests of the desk.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/common/chapter_size.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/e2e/desk_fixture.h"
#include "tests/support/desktop.h"
#include "tests/support/writer_chapter.h"

namespace test {
namespace {

using LargeChapter = Desk;

// Wine's edit takes a minute and more to lay out a chapter of this size.
constexpr int kOpeningMs = 600'000;

// The memory the program's process holds, as Linux counts it, and as it has committed of its own:
// Wine keeps some memory where the second does not see it.
struct Memory {
  double residentMb = 0;
  double committedMb = 0;
};

Memory MemoryOf(HANDLE process) {
  constexpr double kMegabyte = 1 << 20;
  PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
  GetProcessMemoryInfo(process, &counters, sizeof counters);
  Memory memory{.residentMb = static_cast<double>(counters.WorkingSetSize) / kMegabyte};
  MEMORY_BASIC_INFORMATION region{};
  for (auto* at = static_cast<char*>(nullptr);
       VirtualQueryEx(process, at, &region, sizeof region) == sizeof region;
       at = static_cast<char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
      memory.committedMb += static_cast<double>(region.RegionSize) / kMegabyte;
  }
  return memory;
}

// Waits until the chapter editor is a new window that holds all of `length`.
bool WaitForNewEditor(const Program& program, HWND old, LRESULT length) {
  return WaitUntil(
      [&] {
        const HWND editor = program.Control(kChapterEditor);
        return editor && editor != old && SendMessageW(editor, WM_GETTEXTLENGTH, 0, 0) == length;
      },
      kOpeningMs);
}

// What the editors may hold and what the program may open are one limit: a chapter of just that
// size opens, takes nothing more by key or paste, and opens again once saved.
TEST_F(LargeChapter, AChapterAtTheLimitOpensTakesNoMoreAndOpensAgainOnceSaved) {
  std::string text;
  const std::string writers = WriterChapter();
  while (text.size() + writers.size() <= app::kLargestChapterBytes) text += writers;
  text.append(app::kLargestChapterBytes - text.size(), 'a');
  program.AddBook("甲", {{"满", text}});
  program.Start();
  program.OpenChapter(0);
  const auto length = [&] { return SendMessageW(Editor(), WM_GETTEXTLENGTH, 0, 0); };
  ASSERT_TRUE(WaitUntil([&] { return length() > 0; }, kOpeningMs));
  const LRESULT full = length();

  // It takes a new alignment, however chosen, and gives back the memory that making its editor
  // again took.
  program.Settle();
  const Memory before = MemoryOf(program.Process());
  const HWND combo = program.Control(kAlignCombo);
  struct Way {
    const char* alignment;
    std::function<void()> choose;
  };
  const Way ways[] = {
      {"居中对齐",
       [&] {
         Click(combo);
         Press({VK_ESCAPE});
         Press({VK_DOWN});    // the combo chooses at once, and the editor is made again meanwhile
         Press({VK_RETURN});  // which this waits for
       }},
      {"右对齐",
       [&] {
         Click(combo);
         const HWND list = program.FindWindowOfClass("ComboLBox");
         ASSERT_TRUE(list);
         const auto row = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
         Click(list, {20, 2 * row + row / 2 + 1});
       }},
      {"居中对齐",
       [&] {
         Click(combo);
         Press({VK_ESCAPE});
         TurnWheel(combo, CentreOf(combo), -1);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.alignment);
    const HWND old = Editor();
    way.choose();
    ASSERT_TRUE(WaitForNewEditor(program, old, full));
    program.Settle();
    EXPECT_EQ(platform::TextOf(combo), way.alignment);
  }
  const Memory after = MemoryOf(program.Process());
  EXPECT_LT(after.residentMb - before.residentMb, 150)
      << before.residentMb << " MB before, " << after.residentMb << " MB after";
  EXPECT_LT(after.committedMb - before.committedMb, 150)
      << before.committedMb << " MB before, " << after.committedMb << " MB after";

  constexpr char kFull[] = "编辑框中的文字最多";
  Click(Editor());
  Press({VK_CONTROL, VK_END});
  Type("长");
  program.WaitForBox(kFull);
  SaveScreenshot("editor_full");
  program.Answer(kFull);
  Press({VK_RETURN});
  program.Answer(kFull);
  PutOnClipboard(L"x");
  const std::function<void()> pastes[] = {[] {
                                            Press({VK_CONTROL, 'V'});
                                          },
                                          [] {
                                            Press({VK_SHIFT, VK_INSERT});
                                          },
                                          [] {
                                            Press({VK_CONTROL, VK_SHIFT, VK_INSERT});
                                          }};
  for (const auto& paste : pastes) {
    paste();
    program.Answer("刚才粘贴的文字没有加入");
  }
  EXPECT_EQ(length(), full);

  // Keys that waited in the queue are told of in one box, which stays until it is answered.
  {
    const platform::OwnedHandle thread(OpenThread(
        THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(program.Main(), nullptr)));
    ASSERT_NE(SuspendThread(thread.Get()), static_cast<DWORD>(-1));
    Type("夜色渐深");
    Press({VK_RETURN});
    Pump(200);
    ResumeThread(thread.Get());
  }
  const HWND box = program.WaitForBox("刚才输入的文字没有加入");
  program.Settle();
  EXPECT_TRUE(IsWindow(box)) << "the box closed before it was answered";
  const auto boxes = [&] {
    return std::ranges::count(program.Windows(), std::string("#32770"), platform::ClassNameOf);
  };
  EXPECT_EQ(boxes(), 1);
  program.Answer(kFull);
  program.Settle();
  EXPECT_EQ(boxes(), 0) << "another box came after the first";
  EXPECT_EQ(length(), full);
  Press({VK_SHIFT, VK_LEFT});
  Press({VK_SHIFT, VK_LEFT});
  Type("长");  // in place of two letters
  program.Settle();
  EXPECT_EQ(length(), full - 1);
  SaveWithHotKey();
  const std::string saved = text.substr(0, text.size() - 2) + "长";
  EXPECT_TRUE(Holds("书籍\\甲\\满.txt", saved));
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_EQ(platform::FileBytes(program.Folder().PathOf("书籍\\甲\\满.txt")),
            app::kLargestChapterBytes);

  program.Start();
  program.OpenChapter(0);
  EXPECT_TRUE(WaitUntil([&] { return length() == full - 1; }, kOpeningMs))
      << "the saved chapter did not open";
  EXPECT_EQ(program.Quit(), 0u);
}

}  // namespace
}  // namespace test
