// Chapters near the most that an editor takes, each of which takes minutes to open under Wine:
// they run beside the other tests of the desk.
#include <string>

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

  Click(Editor());
  Press({VK_CONTROL, VK_END});
  Type("长");
  program.WaitForBox("编辑框中的文字最多");
  SaveScreenshot("editor_full");
  program.Answer("编辑框中的文字最多");
  Press({VK_RETURN});
  program.Answer("编辑框中的文字最多");
  PutOnClipboard(L"x");
  Press({VK_CONTROL, 'V'});
  program.Answer("编辑框中的文字最多");
  Press({VK_SHIFT, VK_INSERT});
  program.Answer("编辑框中的文字最多");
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

// Under Wine the editor cannot be made again with so long a chapter: the writer is told, and the
// editor that holds the chapter stays as it was.
TEST_F(LargeChapter, AChapterTooLongForANewEditorKeepsTheOldOne) {
  std::string line;
  for (int i = 0; i < 50; ++i) line += "長篇";
  line += "\r\n";
  std::string text;
  while (text.size() < (std::size_t{60} << 20)) text += line;
  program.AddBook("甲", {{"长", text}});
  program.Start();
  program.OpenChapter(0);
  const auto length = [&] { return SendMessageW(Editor(), WM_GETTEXTLENGTH, 0, 0); };
  ASSERT_TRUE(WaitUntil([&] { return length() > 0; }, kOpeningMs));
  const LRESULT shown = length();
  // Chosen without Enter, whose character would wait in the queue and close the box at once.
  Click(program.Control(kAlignCombo));
  Press({VK_ESCAPE});
  Press({VK_DOWN});
  program.Answer("内存不足");
  EXPECT_EQ(length(), shown);
  // The combo shows the alignment that the chapter kept, and letter case goes on working.
  EXPECT_EQ(platform::TextOf(program.Control(kAlignCombo)), "左对齐");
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
  EXPECT_EQ(saved.substr(0, 6), "AB長篇");
  const std::string settings = Read("配置\\color.ini");
  EXPECT_TRUE(platform::Contains(settings, "大小写=2"));
  EXPECT_TRUE(platform::Contains(settings, "对齐=0"));
}

}  // namespace
}  // namespace test
