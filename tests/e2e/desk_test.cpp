#include <gtest/gtest.h>

#include "platform/text.h"
#include "platform/window.h"
#include "tests/e2e/program.h"

namespace test {
namespace {

constexpr char kTrayQuestion[] = "是否缩小至托盘";
constexpr char kNotSaved[] = "无法保存文件";

class Desk : public testing::Test {
 protected:
  std::string Read(const std::string& file) const { return program.Folder().Read(file); }
  bool Holds(const std::string& file, const std::string& bytes) const {
    return WaitUntil([&] { return Read(file) == bytes; });
  }
  HWND Editor() const { return program.Control(kChapterEditor); }
  std::string Shown() const { return platform::TextOf(Editor()); }
  // Puts the caret at the end of the chapter and types there.
  void TypeAtEnd(std::string_view text) const {
    Click(Editor());
    Press({VK_CONTROL, VK_END});
    Type(text);
    program.Settle();
  }
  void SaveWithHotKey() const {
    Press({VK_CONTROL, 'S'});
    program.Settle();
  }

  Program program;
};

TEST_F(Desk, WhatIsTypedInANewChapterIsThereAfterARestart) {
  program.Start();
  // 誠, 運 and 乛 end in the bytes "\", "^" and "|".
  program.NewItem(0, TreeMenu::NewBook, "誠運");
  Click(program.Control(kBookTree),
        program.TreeRow(0));  // Wine's tree ignores the next right click
  program.NewItem(0, TreeMenu::NewChapter, "乛章");
  EXPECT_EQ(Read("书籍\\誠運\\乛章.txt"), "");
  EXPECT_EQ(Read("配置\\情节\\乛章情节.txt"), "");
  EXPECT_EQ(Read("配置\\便签\\乛章便签.txt"), "");

  program.OpenChapter(0);
  EXPECT_TRUE(platform::Contains(platform::TextOf(program.Main()), "书籍\\誠運\\乛章.txt"));
  TypeAtEnd("第一回　誠心\r運氣");
  EXPECT_EQ(platform::TextOf(program.Control(kCountLabel)), "当前字数： 7 字(不包括符号)");
  SaveScreenshot("desk_main_window", program.Main());
  SaveWithHotKey();
  const std::string typed = "第一回　誠心\r\n運氣";
  EXPECT_TRUE(Holds("书籍\\誠運\\乛章.txt", typed));
  EXPECT_EQ(program.Quit(), 0u);

  program.Start();
  EXPECT_EQ(program.TreeItemCount(), 2);
  program.OpenChapter(0);
  EXPECT_EQ(Shown(), typed);
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_EQ(Read("书籍\\誠運\\乛章.txt"), typed);
  EXPECT_FALSE(program.Folder().Has("书籍\\誠運\\乛章.txt.bak"));
}

TEST_F(Desk, AutoSaveCountsDownAndSaves) {
  program.AddBook("甲", {{"一", "旧"}});
  program.Start();
  program.OpenChapter(0);
  Click(program.Control(kAutoSaveStart));
  EXPECT_TRUE(WaitForText(program.Control(kCountdownLabel), "还有4秒保存"));
  TypeAtEnd("新");
  EXPECT_TRUE(Holds("书籍\\甲\\一.txt", "旧新"));

  Click(program.Control(kAutoSaveStop));
  TypeAtEnd("又");
  program.Kill();  // a crash loses what came after the last save, and no more
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "旧新");
}

TEST_F(Desk, ClosingHidesInTheTrayWhichBringsItBackOrEndsIt) {
  program.AddBook("甲", {{"一", "旧"}});
  program.Start();
  program.OpenChapter(0);
  TypeAtEnd("新");

  PostMessageW(program.Main(), WM_CLOSE, 0, 0);
  program.Answer(kTrayQuestion, IDOK);
  EXPECT_FALSE(IsWindowVisible(program.Main()));
  EXPECT_TRUE(program.IsRunning());

  program.SendTrayClick(WM_LBUTTONDBLCLK);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(program.Main()); }));
  EXPECT_EQ(Shown(), "旧新");

  PostMessageW(program.Main(), WM_CLOSE, 0, 0);
  program.Answer(kTrayQuestion, IDOK);
  program.ChooseInTrayMenu(TrayMenu::Exit);
  EXPECT_EQ(program.WaitForExit(), 0u);
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "旧新");
}

TEST_F(Desk, AChapterOfAHundredThousandCharactersTakesMore) {
  std::string line;
  for (int i = 0; i < 25; ++i) line += "長篇";
  std::string text;
  for (int i = 0; i < 2000; ++i) text += line + "\r\n";
  program.AddBook("甲", {{"长", text}});
  program.Start();
  program.OpenChapter(0);
  EXPECT_EQ(platform::TextOf(program.Control(kCountLabel)), "当前字数： 100000 字(不包括符号)");
  TypeAtEnd("尾声");
  EXPECT_EQ(platform::TextOf(program.Control(kCountLabel)), "当前字数： 100002 字(不包括符号)");
  SaveWithHotKey();
  EXPECT_TRUE(Holds("书籍\\甲\\长.txt", text + "尾声"));
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Desk, AFailedSaveIsToldAndTheTextStaysUntilTheWriterLetsItGo) {
  program.AddBook("甲", {{"一", "一旧"}, {"二", "二旧"}});
  program.Start();
  program.OpenChapter(0);
  TypeAtEnd("新");
  {
    const auto lock = program.Folder().Lock("书籍\\甲\\一.txt");
    SaveWithHotKey();
    program.Answer(kNotSaved);
    program.OpenChapter(1);
    program.Answer(kNotSaved, IDCANCEL);
    EXPECT_EQ(Shown(), "一旧新");
  }
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "一旧");
  program.OpenChapter(1);
  EXPECT_EQ(Shown(), "二旧");
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "一旧新");
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Desk, AChapterThatCannotBeReadIsNotOpenedNorWrittenOver) {
  program.AddBook("甲", {{"一", "一旧"}, {"二", "二旧"}});
  program.Start();
  program.OpenChapter(0);
  TypeAtEnd("新");
  {
    const auto lock = program.Folder().Lock("书籍\\甲\\二.txt");
    program.OpenChapter(1);
    program.Answer("无法读取文件");
  }
  EXPECT_EQ(Shown(), "一旧新");
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_EQ(Read("书籍\\甲\\二.txt"), "二旧");
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "一旧新");
}

TEST_F(Desk, EndingTheSessionSavesWhateverTheAnswer) {
  program.AddBook("甲", {{"一", "旧"}});
  program.Start();
  program.OpenChapter(0);
  TypeAtEnd("新");
  PostMessageW(program.Main(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
  program.WaitForBox(kTrayQuestion);
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "旧新");
  program.Answer(kTrayQuestion, IDOK);
  EXPECT_TRUE(program.IsRunning());
}

TEST_F(Desk, ANameThatCannotBeAFileIsRefused) {
  program.Start();
  for (const char* name : {"..", "a:b", "CON"}) {
    program.NewItem(0, TreeMenu::NewBook, name);
    program.Answer("不能用作文件名");
    EXPECT_EQ(program.TreeItemCount(), 0) << name;
  }
  program.NewItem(0, TreeMenu::NewBook, "  卷一  ");
  EXPECT_EQ(program.TreeItemCount(), 1);
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_EQ(Read("配置\\a1.ini"), "[章节]\r\n0=卷一^^-1\r\n[次数]\r\n次数1=2\r\n");
}

TEST_F(Desk, ACharacterThatGbkCannotHoldShowsAtOnceAsWhatWillBeSaved) {
  program.AddBook("甲", {{"一", "旧"}});
  program.Start();
  program.OpenChapter(0);
  TypeAtEnd("");
  constexpr wchar_t kHangulHan = 0xD55C;
  INPUT key[] = {
      {.type = INPUT_KEYBOARD, .ki = {.wScan = kHangulHan, .dwFlags = KEYEVENTF_UNICODE}},
      {.type = INPUT_KEYBOARD,
       .ki = {.wScan = kHangulHan, .dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}}};
  SendInput(std::size(key), key, sizeof(INPUT));
  program.Settle();
  EXPECT_EQ(Shown(), "旧?");
  SaveWithHotKey();
  EXPECT_TRUE(Holds("书籍\\甲\\一.txt", "旧?"));
  EXPECT_EQ(program.Quit(), 0u);
}

}  // namespace
}  // namespace test
