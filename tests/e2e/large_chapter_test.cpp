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

// Drops the combo's list with the mouse and clicks its row, counted from 0.
void ClickInDroppedList(const Program& program, HWND combo, int row) {
  Click(combo);
  const HWND list = program.FindWindowOfClass("ComboLBox");
  ASSERT_TRUE(list);
  const auto height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  Click(list, {20, row * height + height / 2 + 1});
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
      {"右对齐", [&] { ClickInDroppedList(program, combo, 2); }},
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

// Takes all the address space that the program could be given in one piece larger than `piece`,
// as a process long in use has it: every piece the system will give, then every other one back.
class AddressSpaceSqueeze : platform::Pinned {
 public:
  AddressSpaceSqueeze(HANDLE process, std::size_t piece) : process_(process) {
    std::vector<void*> pieces;
    while (void* taken = VirtualAllocEx(process, nullptr, piece, MEM_RESERVE, PAGE_NOACCESS)) {
      pieces.push_back(taken);
    }
    for (std::size_t index = 0; index < pieces.size(); ++index) {
      if (index % 2 == 0) {
        VirtualFreeEx(process, pieces[index], 0, MEM_RELEASE);
      } else {
        taken_.push_back(pieces[index]);
      }
    }
  }
  ~AddressSpaceSqueeze() {
    for (void* taken : taken_) VirtualFreeEx(process_, taken, 0, MEM_RELEASE);
  }
  bool Squeezed() const { return taken_.size() > 10; }

 private:
  HANDLE process_;
  std::vector<void*> taken_;
};

// A process short of memory cannot make the chapter editor again. However the alignment is
// chosen, the writer sees that it stays, in a box that waits to be answered, every time; the
// editor that holds the chapter stays as it was, and what each try took is given back.
TEST_F(LargeChapter, AnAlignmentThatCannotBeMadeIsToldEveryTimeHoweverChosen) {
  std::string text;
  const std::string writers = WriterChapter();
  while (text.size() < (std::size_t{16} << 20)) text += writers;
  program.AddBook("甲", {{"长", text}});
  program.Start();
  program.OpenChapter(0);
  const auto length = [&] { return SendMessageW(Editor(), WM_GETTEXTLENGTH, 0, 0); };
  ASSERT_TRUE(WaitUntil([&] { return length() > 0; }, kOpeningMs));
  const LRESULT shown = length();
  const HWND editor = Editor();
  program.Settle();
  const Memory before = MemoryOf(program.Process());

  constexpr char kKept[] = "无法换成这种对齐方式";
  const HWND combo = program.Control(kAlignCombo);
  struct Way {
    const char* name;
    std::function<void()> choose;
  };
  const Way ways[] = {
      {"Down and Enter, typed while the program is busy",
       [&] {
         Click(combo);
         Press({VK_ESCAPE});
         program.Settle();
         const platform::OwnedHandle thread(OpenThread(
             THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(program.Main(), nullptr)));
         ASSERT_NE(SuspendThread(thread.Get()), static_cast<DWORD>(-1));
         Press({VK_DOWN});
         Press({VK_RETURN});
         ResumeThread(thread.Get());
       }},
      {"the mouse", [&] { ClickInDroppedList(program, combo, 1); }},
      {"the wheel",
       [&] {
         Click(combo);
         Press({VK_ESCAPE});
         TurnWheel(combo, CentreOf(combo), 1);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    {
      const AddressSpaceSqueeze squeeze(program.Process(), std::size_t{8} << 20);
      ASSERT_TRUE(squeeze.Squeezed());
      way.choose();
      const HWND box = program.WaitForBox(kKept);
      ASSERT_TRUE(box);
      program.Settle();
      EXPECT_TRUE(IsWindow(box)) << "the box closed before it was answered";
      SaveScreenshot("alignment_kept");
      program.Answer(kKept);
    }
    program.Settle();
    EXPECT_EQ(Editor(), editor);
    EXPECT_EQ(length(), shown);
    EXPECT_EQ(platform::TextOf(combo), "左对齐");
  }
  const Memory after = MemoryOf(program.Process());
  EXPECT_LT(after.committedMb - before.committedMb, 50)
      << before.committedMb << " MB before, " << after.committedMb << " MB after";
  EXPECT_LT(after.residentMb - before.residentMb, 100)
      << before.residentMb << " MB before, " << after.residentMb << " MB after";

  // Letter case goes on working, and the settings hold what the chapter shows.
  Click(program.Control(kCaseCombo));
  Press({VK_ESCAPE});
  Press({VK_DOWN});
  Press({VK_DOWN});
  program.Settle();
  EXPECT_EQ(platform::TextOf(program.Control(kCaseCombo)), "小写→大写");
  Click(Editor());
  Press({VK_CONTROL, VK_HOME});
  Type("ab");
  program.Settle();
  EXPECT_EQ(length(), shown + 2);
  EXPECT_EQ(program.Quit(), 0u);
  const std::string saved = Read("书籍\\甲\\长.txt");
  EXPECT_EQ(saved.size(), text.size() + 2);
  EXPECT_EQ(saved.substr(0, 2), "AB");
  const std::string settings = Read("配置\\color.ini");
  EXPECT_TRUE(platform::Contains(settings, "大小写=2"));
  EXPECT_TRUE(platform::Contains(settings, "对齐=0"));
}

}  // namespace
}  // namespace test
