#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "app/common/program_files.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tests/e2e/program.h"

namespace test {
namespace {

using namespace std::string_literals;

constexpr char kTrayQuestion[] = "是否缩小至托盘";
constexpr char kNotSaved[] = "无法保存文件";

// The dark strokes that an editor shows on a light ground: how tall they stand, how many pixels
// they cover, and how far their tops lean to the right of their feet.
struct Ink {
  int height = 0;
  int pixels = 0;
  double lean = 0;
};

Ink InkOf(HWND editor) {
  POINT client{};
  ClientToScreen(editor, &client);
  const RECT place = platform::WindowRectOf(editor);
  RECT inside = platform::ClientRectOf(editor);
  OffsetRect(&inside, client.x - place.left, client.y - place.top);
  const ScreenPixels shown = GrabScreen(editor, inside);

  std::vector<std::pair<int, double>> rows;  // each row with ink, and the middle of its ink
  Ink ink;
  for (int y = 0; y < shown.height; ++y) {
    int count = 0;
    double sum = 0;
    for (int x = 0; x < shown.width; ++x) {
      const COLORREF pixel = shown.At(x, y);
      if (std::max({GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)}) < 100) {
        ++count;
        sum += x;
      }
    }
    if (count > 0) rows.emplace_back(y, sum / count);
    ink.pixels += count;
  }
  if (rows.empty()) return ink;
  ink.height = rows.back().first - rows.front().first + 1;
  const std::size_t quarter = std::max<std::size_t>(rows.size() / 4, 1);
  double top = 0;
  double foot = 0;
  for (std::size_t i = 0; i < quarter; ++i) {
    top += rows[i].second;
    foot += rows[rows.size() - 1 - i].second;
  }
  ink.lean = (top - foot) / static_cast<double>(quarter);
  return ink;
}

// Whether `part` is `whole` with some of its elements left out.
bool IsPartOf(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  auto next = whole.begin();
  for (const std::string& element : part) {
    next = std::find(next, whole.end(), element);
    if (next == whole.end()) return false;
    ++next;
  }
  return true;
}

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
  // Moves the alignment combo's choice this many places down, or up.
  void ChooseAlignment(int steps) const {
    Click(program.Control(kAlignCombo));
    for (int step = 0; step < std::abs(steps); ++step) Press({steps > 0 ? VK_DOWN : VK_UP});
    Press({VK_RETURN});
    program.SettleAndPaint();
  }
  void ReplaceAll(std::string_view what, std::string_view with) const {
    constexpr POINT kFindBox{96, 31}, kReplaceBox{96, 69}, kReplaceAll{336, 105},
        kFindCancel{336, 144};
    Click(program.Control(kFindButton));
    const HWND find = program.WaitForWindow(452, 184);
    Click(ControlAt(find, kFindBox));
    Type(what);
    Click(ControlAt(find, kReplaceBox));
    Type(with);
    Click(ControlAt(find, kReplaceAll));
    Click(ControlAt(find, kFindCancel));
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
  // Two right clicks at one place so soon after each other would make a double click.
  Click(program.Control(kBookTree), program.TreeRow(0));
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

TEST_F(Desk, OnlyADoubleClickOnAChapterOpensItAndTheLastItemIsSelectedAtTheNextStart) {
  program.AddBook("甲", {{"一", "一的字"}});
  program.AddBook("乙", {});
  program.Start();
  program.OpenChapter(0);
  const HWND tree = program.Control(kBookTree);
  SendMessageW(Editor(), EM_SETSEL, 1, 2);
  DoubleClick(tree, {150, program.TreeRow(1).y});  // beside the open chapter's label: on no item
  program.Settle();
  EXPECT_EQ(SendMessageW(Editor(), EM_GETSEL, 0, 0), MAKELRESULT(1, 2));  // not opened again

  const POINT book{26, program.TreeRow(2).y};  // on the label of a top-level item
  DoubleClick(tree, book);                     // a book opens nothing
  program.Settle();
  EXPECT_EQ(Shown(), "一的字");
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_TRUE(platform::Contains(Read("配置\\color.ini"), "[树形框位置]\r\n位置=2\r\n"));

  program.Start();
  const HWND restarted = program.Control(kBookTree);
  const LRESULT secondBook = SendMessageW(restarted, TVM_GETNEXTITEM, TVGN_NEXT,
                                          SendMessageW(restarted, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  EXPECT_EQ(SendMessageW(restarted, TVM_GETNEXTITEM, TVGN_CARET, 0), secondBook);
  EXPECT_FALSE(IsWindowEnabled(Editor()));
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Desk, AutoSaveCountsDownFromFourToOneAndSavesOnEveryFifthTick) {
  program.AddBook("甲", {{"一", "旧"}});
  program.Start();
  program.OpenChapter(0);
  TypeAtEnd("新");
  const HWND countdown = program.Control(kCountdownLabel);
  const std::vector<std::string> cycle = {
      "", "还有4秒保存", "还有3秒保存", "还有2秒保存", "还有1秒保存", "还有4秒保存"};
  std::vector<std::string> shown = {platform::TextOf(countdown)};
  std::string savedAtThree;
  Click(program.Control(kAutoSaveStart));
  EXPECT_TRUE(WaitUntil([&] {
    const std::string text = platform::TextOf(countdown);
    if (text == shown.back()) return false;
    shown.push_back(text);
    if (text == cycle[2]) savedAtThree = Read("书籍\\甲\\一.txt");
    return shown.size() > 2 && text == cycle[1];
  }));
  // A test that the machine holds up may miss a text, but sees none that was not shown.
  std::string texts;
  for (const std::string& text : shown) texts += "[" + text + "]";
  EXPECT_TRUE(IsPartOf(shown, cycle)) << texts;
  EXPECT_EQ(savedAtThree, "旧");
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "旧新");  // saved on the tick after the 1

  Click(program.Control(kAutoSaveStop));
  program.Settle();
  TypeAtEnd("又");
  // Running, the countdown would move within a second; stopped, it keeps its last text.
  const std::string stopped = platform::TextOf(countdown);
  EXPECT_FALSE(WaitUntil([&] { return platform::TextOf(countdown) != stopped; }, 3'000))
      << "the auto-save goes on after 停止";
  program.Kill();  // a crash loses what came after the last save, and no more
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "旧新");
}

TEST_F(Desk, AutoSaveTellsOfAFailureOnceUntilASaveWorksAgain) {
  program.AddBook("甲", {{"一", "旧"}});
  program.Start();
  program.OpenChapter(0);
  const HWND countdown = program.Control(kCountdownLabel);
  // One save comes between the countdown's 1 and its next 4.
  const auto waitForASave = [&] {
    EXPECT_TRUE(WaitForText(countdown, "还有1秒保存"));
    EXPECT_TRUE(WaitForText(countdown, "还有4秒保存"));
  };
  const auto boxes = [&] {
    return std::ranges::count(program.Windows(), "#32770", platform::ClassNameOf);
  };
  Click(program.Control(kAutoSaveStart));
  {
    const auto lock = program.Folder().Lock("书籍\\甲\\一.txt");
    TypeAtEnd("新");
    program.WaitForBox(kNotSaved);
    waitForASave();
    EXPECT_EQ(boxes(), 1);
    program.Answer(kNotSaved);
    waitForASave();
    EXPECT_EQ(boxes(), 0);
  }
  EXPECT_TRUE(Holds("书籍\\甲\\一.txt", "旧新"));
  {
    const auto lock = program.Folder().Lock("书籍\\甲\\一.txt");
    TypeAtEnd("又");
    program.Answer(kNotSaved);
  }
  Click(program.Control(kAutoSaveStop));
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "旧新又");
}

TEST_F(Desk, ClosingHidesInTheTrayWhichBringsItBackOrEndsIt) {
  program.AddBook("甲", {{"一", "旧"}});
  program.Start();
  program.OpenChapter(0);
  TypeAtEnd("新");

  PostMessageW(program.Main(), WM_CLOSE, 0, 0);
  SaveScreenshot("desk_tray_question", program.WaitForBox(kTrayQuestion));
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

// 100,000 characters, in which every key takes the program a while.
std::string LongChapter() {
  std::string line;
  for (int i = 0; i < 25; ++i) line += "長篇";
  std::string text;
  for (int i = 0; i < 2000; ++i) text += line + "\r\n";
  return text;
}

TEST_F(Desk, AChapterOfAHundredThousandCharactersTakesMore) {
  const std::string text = LongChapter();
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

TEST_F(Desk, CtrlSSavesTheKeysTypedJustBeforeIt) {
  const std::string text = LongChapter();
  program.AddBook("甲", {{"长", text}});
  program.Start();
  program.OpenChapter(0);
  TypeAtEnd("");
  // In one go, so that all of it waits in the program's queue when the hot key comes.
  std::vector<INPUT> keys;
  const auto add = [&](WORD key, wchar_t unit, DWORD flags) {
    keys.push_back({.type = INPUT_KEYBOARD, .ki = {.wVk = key, .wScan = unit, .dwFlags = flags}});
  };
  for (const wchar_t unit : std::wstring_view(L"abcdefghij")) {
    add(0, unit, KEYEVENTF_UNICODE);
    add(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
  }
  add(VK_CONTROL, 0, 0);
  add('S', 0, 0);
  add('S', 0, KEYEVENTF_KEYUP);
  add(VK_CONTROL, 0, KEYEVENTF_KEYUP);
  ASSERT_EQ(SendInput(keys.size(), keys.data(), sizeof(INPUT)), keys.size());
  EXPECT_TRUE(Holds("书籍\\甲\\长.txt", text + "abcdefghij"));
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
    SaveScreenshot("desk_unsaved_question", program.WaitForBox(kNotSaved));
    program.Answer(kNotSaved, IDCANCEL);
    EXPECT_EQ(Shown(), "一旧新");
  }
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "一旧");
  program.OpenChapter(1);
  EXPECT_EQ(Shown(), "二旧");
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "一旧新");
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Desk, FilesThatWentAreWrittenBackOrTheirLossIsTold) {
  program.AddBook("甲", {{"一", "旧"}});
  program.Start();
  program.OpenChapter(0);
  const app::ProgramFiles files(program.Folder().Path());
  const auto removeFolders = [&] {
    for (const std::string& folder :
         {files.Book("甲"), files.InSettings("情节"), files.InSettings("便签")}) {
      ASSERT_TRUE(platform::RemoveFolderTree(folder));
    }
  };
  removeFolders();
  SaveWithHotKey();
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "旧");
  EXPECT_EQ(Read("配置\\情节\\一情节.txt"), "");
  EXPECT_EQ(Read("配置\\便签\\一便签.txt"), "");

  removeFolders();
  program.Folder().Write("书籍\\甲", "a file where the book's folder was");
  SaveWithHotKey();
  program.Answer(kNotSaved);
  PostMessageW(program.Main(), WM_CLOSE, 0, 0);
  program.Answer(kTrayQuestion, IDCANCEL);
  program.Answer(kNotSaved, IDCANCEL);  // the writer keeps the text
  EXPECT_EQ(Shown(), "旧");

  // The tree files too, unchanged as the tree is.
  ASSERT_TRUE(platform::RemoveFile(files.Book("甲")));
  ASSERT_TRUE(platform::RemoveFile(files.InSettings("a1.ini")));
  program.Folder().Write("配置\\a1.ini\\in the way", "");
  SaveWithHotKey();
  program.Answer(kNotSaved);
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "旧");
  ASSERT_TRUE(platform::RemoveFolderTree(files.InSettings("a1.ini")));
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_EQ(Read("配置\\a1.ini"), "[章节]\r\n0=甲^^-1\r\n1=一^甲^0\r\n[次数]\r\n次数1=3\r\n");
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

// Neither would fit in what a 32-bit process can give the editor. Both are refused before any
// text changes, and the program goes on.
TEST_F(Desk, AChapterOrAReplaceAllTooLargeForTheEditorIsRefused) {
  const std::string chapter(10'000, 'a');
  program.AddBook("甲", {{"一", chapter}, {"大", ""}});
  constexpr LONGLONG kLargeFile = 250 << 20;  // below what a file may be at all
  const std::wstring large = platform::ToWide(program.Folder().PathOf("书籍\\甲\\大.txt"));
  {
    const platform::OwnedHandle file(
        CreateFileW(large.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(SetFilePointerEx(file.Get(), {.QuadPart = kLargeFile}, nullptr, FILE_BEGIN));
    ASSERT_TRUE(SetEndOfFile(file.Get()));  // made at once, and taking no room on disk
  }
  program.Start();
  program.OpenChapter(0);
  program.OpenChapter(1);
  program.WaitForBox("无法在编辑框中打开");
  SaveScreenshot("chapter_too_large");
  program.Answer("无法在编辑框中打开");
  EXPECT_EQ(Shown(), chapter);

  Click(program.Control(kFindButton));
  const HWND find = program.WaitForWindow(452, 184);
  Click(ControlAt(find, {96, 31}));
  Type("a");
  const std::wstring replacement(20'000, L'好');
  SendMessageW(ControlAt(find, {96, 69}), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(replacement.c_str()));
  Click(ControlAt(find, {336, 105}));
  program.WaitForBox("全部替换后的文字将超过");
  SaveScreenshot("replace_all_too_large");
  program.Answer("全部替换后的文字将超过");
  EXPECT_EQ(Shown(), chapter);

  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), chapter);
  EXPECT_EQ(platform::FileBytes(platform::FromWide(large)),
            static_cast<unsigned long long>(kLargeFile));
  EXPECT_TRUE(DeleteFileW(large.c_str()));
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

TEST_F(Desk, TreeFilesThatDisagreeNeverPairAChapterWithAnothersFile) {
  program.AddBook("甲", {{"一", "一的字"}, {"二", "二的字"}});
  const app::ProgramFiles files(program.Folder().Path());
  const std::string swapped = "[章节]\r\n0=" + files.Book("甲") +
                              "^^-1\r\n1=" + files.Chapter("甲", "二") + "^" + files.Book("甲") +
                              "^0\r\n2=" + files.Chapter("甲", "一") + "^" + files.Book("甲") +
                              "^0\r\n[次数]\r\n次数1=4\r\n";
  program.Folder().Write("配置\\a2.ini", swapped);
  program.Start();
  program.OpenChapter(0);
  EXPECT_EQ(Shown(), "一的字");
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_EQ(Read("配置\\a2.ini.bak"), swapped);
  EXPECT_EQ(Read("书籍\\甲\\二.txt"), "二的字");
}

TEST_F(Desk, OlderNamesWithBackslashesLoadWholeAndAreSavedBackAsTheyWere) {
  const app::ProgramFiles files(program.Folder().Path());
  const std::string names =
      "[章节]\r\n0=卷一^^-1\r\n1=上\\一^卷一^0\r\n2=卷\\二^^-1\r\n3=一^卷\\二^2\r\n"
      "[次数]\r\n次数1=5\r\n";
  const std::string paths = "[章节]\r\n0=" + files.Book("卷一") +
                            "^^-1\r\n1=" + files.Chapter("卷一", "上\\一") + "^" +
                            files.Book("卷一") + "^0\r\n2=" + files.Book("卷\\二") +
                            "^^-1\r\n3=" + files.Chapter("卷\\二", "一") + "^" +
                            files.Book("卷\\二") + "^2\r\n[次数]\r\n次数1=5\r\n";
  program.Folder().Write("配置\\a1.ini", names);
  program.Folder().Write("配置\\a2.ini", paths);
  program.Folder().Write("书籍\\卷一\\上\\一.txt", "上一");
  program.Folder().Write("书籍\\卷\\二\\一.txt", "二一");
  program.Start();
  EXPECT_EQ(program.TreeItemCount(), 4);
  program.OpenChapter(0);
  EXPECT_EQ(Shown(), "上一");
  TypeAtEnd("新");
  SaveWithHotKey();
  EXPECT_TRUE(Holds("书籍\\卷一\\上\\一.txt", "上一新"));
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_EQ(Read("配置\\a1.ini"), names);
  EXPECT_EQ(Read("配置\\a2.ini"), paths);
  EXPECT_FALSE(program.Folder().Has("配置\\a1.ini.bak"));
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

TEST_F(Desk, ANameTooLongForItsFilesIsRefused) {
  const auto repeat = [](int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += "长";
    return text;
  };
  program.Start();
  program.NewItem(0, TreeMenu::NewBook, repeat(200));
  SaveScreenshot("desk_name_too_long", program.WaitForBox("太长"));
  program.Answer("太长");
  EXPECT_EQ(program.TreeItemCount(), 0);

  program.NewItem(0, TreeMenu::NewBook, "卷");
  Click(program.Control(kBookTree), program.TreeRow(0));
  // Its plot's file name is 长…长情节.txt: 82 characters of 3 bytes in UTF-8, and 4 more.
  program.NewItem(0, TreeMenu::NewChapter, repeat(80) + "长");
  EXPECT_EQ(program.TreeItemCount(), 2);
  EXPECT_EQ(Read("配置\\情节\\" + repeat(81) + "情节.txt"), "");
  Click(program.Control(kBookTree), program.TreeRow(0));
  program.NewItem(0, TreeMenu::NewChapter, repeat(81) + "二");
  program.Answer("太长");
  EXPECT_EQ(program.TreeItemCount(), 2);
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Desk, CancellingANewNameOrTheFolderBrowserAddsNothing) {
  program.Start();
  const HWND tree = program.Control(kBookTree);
  program.ChooseInTreeMenu(0, TreeMenu::NewBook);
  ASSERT_TRUE(WaitUntil([&] { return SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0); }));
  Type("卷");
  Press({VK_ESCAPE});
  program.Settle();
  EXPECT_EQ(program.TreeItemCount(), 0);

  Click(tree, program.TreeRow(0));
  program.ChooseInTreeMenu(0, TreeMenu::Import);
  const HWND browser = program.WaitForBox("请选择文件夹");
  PostMessageW(browser, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(browser); }));
  program.Settle();
  EXPECT_EQ(program.TreeItemCount(), 0);
  EXPECT_EQ(program.Quit(), 0u);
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
  // Read as the screen shows it, before any conversion to GBK.
  EXPECT_EQ(platform::WideTextOf(Editor()), platform::ToWide("旧?"));

  const std::wstring pasted = {L'\x4E00', kHangulHan, L'\x4E8C'};  // 一한二
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
  std::wcscpy(static_cast<wchar_t*>(GlobalLock(block)), pasted.c_str());
  GlobalUnlock(block);
  SetClipboardData(CF_UNICODETEXT, block);
  CloseClipboard();
  Press({VK_CONTROL, 'V'});
  program.Settle();
  EXPECT_EQ(platform::WideTextOf(Editor()), platform::ToWide("旧?一?二"));

  SaveWithHotKey();
  EXPECT_TRUE(Holds("书籍\\甲\\一.txt", "旧?一?二"));
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Desk, LetterCaseAppliesToWhatIsTypedInTheChapterAndNeverToWhatIsLoaded) {
  program.AddBook("甲", {{"一", "xy"}});
  program.Start();
  Click(program.Control(kCaseCombo));
  Press({VK_DOWN});
  Press({VK_DOWN});
  Press({VK_RETURN});
  program.Settle();
  program.OpenChapter(0);
  EXPECT_EQ(Shown(), "xy");
  TypeAtEnd("ab");
  EXPECT_EQ(Shown(), "xyAB");
  Click(program.Control(kNoteEditor));
  Type("ab");
  program.Settle();
  EXPECT_EQ(platform::TextOf(program.Control(kNoteEditor)), "ab");  // the notes keep their case
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "xyAB");
  EXPECT_TRUE(platform::Contains(Read("配置\\color.ini"), "大小写=2"));
}

int CountDescendants(HWND window) {
  int count = 0;
  EnumChildWindows(
      window,
      [](HWND, LPARAM counted) WINAPI -> BOOL { return ++*reinterpret_cast<int*>(counted); },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

// How far the first line of the chapter stands from the editor's left and right edges, in pixels.
struct Gaps {
  int left;
  int right;
};

Gaps FirstLineGaps(HWND editor) {
  const auto end = static_cast<WPARAM>(SendMessageW(editor, EM_LINELENGTH, 0, 0));
  const int left = LOWORD(SendMessageW(editor, EM_POSFROMCHAR, 0, 0));
  const int right = LOWORD(SendMessageW(editor, EM_POSFROMCHAR, end, 0));
  return {left, platform::ClientRectOf(editor).right - right};
}

TEST_F(Desk, TheChapterShowsItsAlignmentFromTheComboAndAtTheNextStart) {
  program.AddBook("甲", {{"一", "一二三\r\n甲乙"}});
  program.Start();
  program.OpenChapter(0);
  const Gaps left = FirstLineGaps(Editor());
  EXPECT_LT(left.left, 8);
  // The skin's frame, and below the text, where only the background shows through.
  const std::vector<POINT> bare = {{0, 120},  {1, 120},   {300, 0},  {300, 1},
                                   {20, 230}, {320, 200}, {620, 240}};
  std::vector<COLORREF> background;
  for (const POINT point : bare) background.push_back(PixelOf(Editor(), point));

  ChooseAlignment(1);
  const Gaps centred = FirstLineGaps(Editor());
  EXPECT_GT(centred.left, 200);
  EXPECT_LE(std::abs(centred.left - centred.right), 4);
  SaveScreenshot("align_centred", program.Main());
  for (std::size_t i = 0; i < bare.size(); ++i) {
    EXPECT_EQ(PixelOf(Editor(), bare[i]), background[i]) << "skinned look at " << i;
  }
  TypeAtEnd("丙");
  EXPECT_EQ(platform::TextOf(program.Control(kCountLabel)), "当前字数： 6 字(不包括符号)");
  SaveWithHotKey();
  EXPECT_TRUE(Holds("书籍\\甲\\一.txt", "一二三\r\n甲乙丙"));
  ReplaceAll("乙", "戊己");
  EXPECT_EQ(Shown(), "一二三\r\n甲戊己丙");

  ChooseAlignment(1);
  const Gaps right = FirstLineGaps(Editor());
  EXPECT_GT(right.left, 400);
  EXPECT_LT(right.right, 8);
  SaveScreenshot("align_right", program.Main());
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_TRUE(platform::Contains(Read("配置\\color.ini"), "对齐=2"));
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "一二三\r\n甲戊己丙");

  program.Start();
  program.OpenChapter(0);
  EXPECT_EQ(FirstLineGaps(Editor()).left, right.left);
  SaveScreenshot("align_right_at_the_next_start", program.Main());
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Desk, ChangingTheAlignmentKeepsWhatTheEditorShowsAndLeaksNothing) {
  std::string text;
  for (int line = 0; line < 200; ++line) text += "第" + std::to_string(line) + "行\r\n";
  program.AddBook("甲", {{"一", text}});
  program.Start();
  program.OpenChapter(0);
  SendMessageW(Editor(), EM_SETSEL, 400, 410);  // can scroll
  SendMessageW(Editor(), EM_LINESCROLL, 0, -1000);
  SendMessageW(Editor(), EM_LINESCROLL, 0, 50);
  ASSERT_EQ(SendMessageW(Editor(), EM_GETFIRSTVISIBLELINE, 0, 0), 50);
  const HWND above = GetWindow(Editor(), GW_HWNDPREV);
  const HWND below = GetWindow(Editor(), GW_HWNDNEXT);
  const auto windows = [&] { return CountDescendants(program.Main()); };
  ASSERT_LE(std::abs(CountGdiObjects(GetCurrentProcess()) - CountGdiObjects()), 4)
      << "the program's GDI objects cannot be counted from here";

  ChooseAlignment(1);  // what a first change makes once
  const int gdiObjects = CountGdiObjects(program.Process());
  const int childWindows = windows();
  for (int change = 0; change < 20; ++change) {
    ChooseAlignment(change % 4 == 0 || change % 4 == 3 ? 1 : -1);  // 2, 1, 0, 1, 2, ...
  }
  EXPECT_LE(CountGdiObjects(program.Process()), gdiObjects + 2);
  EXPECT_EQ(windows(), childWindows);

  EXPECT_EQ(SendMessageW(Editor(), EM_GETFIRSTVISIBLELINE, 0, 0), 50);
  EXPECT_EQ(SendMessageW(Editor(), EM_GETSEL, 0, 0), MAKELRESULT(400, 410));
  EXPECT_EQ(GetWindow(Editor(), GW_HWNDPREV), above);
  EXPECT_EQ(GetWindow(Editor(), GW_HWNDNEXT), below);
  EXPECT_TRUE(IsWindowEnabled(Editor()));
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), text);
}

// Under Wine the editor cannot be made again with so long a chapter: the writer is told, and the
// editor that holds the chapter stays as it was.
TEST_F(Desk, AChapterTooLongForANewEditorKeepsTheOldOne) {
  std::string line;
  for (int i = 0; i < 50; ++i) line += "長篇";
  line += "\r\n";
  std::string text;
  while (text.size() < (std::size_t{60} << 20)) text += line;
  program.AddBook("甲", {{"长", text}});
  program.Start();
  program.OpenChapter(0);
  const auto length = [&] { return SendMessageW(Editor(), WM_GETTEXTLENGTH, 0, 0); };
  ASSERT_TRUE(WaitUntil([&] { return length() > 0; }));
  const LRESULT shown = length();
  // Chosen without Enter, whose character would wait in the queue and close the box at once.
  Click(program.Control(kAlignCombo));
  Press({VK_ESCAPE});
  Press({VK_DOWN});
  program.Answer("内存不足");
  EXPECT_EQ(length(), shown);
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_EQ(platform::FileBytes(program.Folder().PathOf("书籍\\甲\\长.txt")), text.size());
}

TEST_F(Desk, DroppedFoldersAreToldFromFilesByTheFileSystem) {
  const ScratchFolder elsewhere;
  elsewhere.Write("稿.二\\序.txt", "序文");
  elsewhere.Write("稿.二\\内\\深.txt", "");
  elsewhere.Write("无扩展名", "");
  elsewhere.Write("大写.TXT", "");
  program.Start();
  program.Drop(program.Control(kBookTree), {elsewhere.PathOf("稿.二"), elsewhere.PathOf("无扩展名"),
                                            elsewhere.PathOf("大写.TXT")});
  EXPECT_EQ(program.TreeItemCount(), 2);
  program.OpenChapter(0);
  EXPECT_EQ(Shown(), "序文");
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_EQ(Read("配置\\a1.ini"), "[章节]\r\n0=稿.二^^-1\r\n1=序^稿.二^0\r\n[次数]\r\n次数1=3\r\n");
  const std::string folder = elsewhere.PathOf("稿.二");
  EXPECT_EQ(Read("配置\\a2.ini"), "[章节]\r\n0=" + folder + "^^^-1\r\n1=" + folder + "\\序.txt^" +
                                      folder + "^^0\r\n[次数]\r\n次数1=3\r\n");
}

TEST_F(Desk, TheSettingsFolderImportedIsNotDeletedWithItsFiles) {
  program.Folder().Write("配置\\人物配置.ini", "卡片");
  program.Start();
  const HWND tree = program.Control(kBookTree);
  program.Drop(tree, {program.Folder().PathOf("配置")});
  Click(tree, program.TreeRow(0));
  program.ChooseInTreeMenu(0, TreeMenu::DeleteSource);
  program.Answer("是否删除源文件？");
  program.Answer("未能删除");
  EXPECT_EQ(Read("配置\\人物配置.ini"), "卡片");
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Desk, TextFilesDroppedBesideAChapterJoinItsBookInTheirOrder) {
  const ScratchFolder elsewhere;
  for (const char* file : {"丙.txt", "甲.txt", "乙.txt"}) elsewhere.Write(file, file);
  program.AddBook("卷", {{"一", ""}});
  program.AddBook("册", {});
  program.Start();
  const HWND tree = program.Control(kBookTree);
  SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  Click(tree, program.TreeRow(1));
  program.Drop(
      tree, {elsewhere.PathOf("丙.txt"), elsewhere.PathOf("甲.txt"), elsewhere.PathOf("乙.txt")});
  EXPECT_EQ(program.TreeItemCount(), 6);
  EXPECT_EQ(program.Quit(), 0u);

  const auto names = platform::IniFile::Load(program.Folder().PathOf("配置\\a1.ini"));
  ASSERT_TRUE(names);
  const char* records[] = {"卷^^-1", "一^卷^0", "丙^卷^0", "甲^卷^0", "乙^卷^0", "册^^-1"};
  for (int index = 0; const char* record : records) {
    EXPECT_EQ(names->Get("章节", std::to_string(index++)), record);
  }
}

TEST_F(Desk, ADroppedPictureIsKeptAsItCameAndAnyOtherChangesNothing) {
  const std::string gif =
      "GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00!\xF9\x04\x01\x00\x00\x00\x00"
      ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;"s;
  const ScratchFolder elsewhere;
  elsewhere.Write("坏.jpg", "not a picture");
  elsewhere.Write("好.png", gif);
  elsewhere.Write("好.GIF", gif);
  program.Folder().Write("配置\\beijing.jpg", "the writer's own");
  program.Start();
  const HWND panel = program.Control(kBackgroundPanel);
  program.Drop(panel, {elsewhere.PathOf("坏.jpg"), elsewhere.PathOf("好.png")});
  EXPECT_EQ(Read("配置\\beijing.jpg"), "the writer's own");
  EXPECT_FALSE(platform::Contains(Read("配置\\color.ini"), "a1="));

  program.Drop(panel, {elsewhere.PathOf("好.GIF")});
  EXPECT_EQ(Read("配置\\beijing.jpg"), gif);
  EXPECT_TRUE(platform::Contains(Read("配置\\color.ini"), "[a]\r\na1=2\r\n"));
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Desk, AStoredThemeWithoutItsColourOrPictureFallsBackPlainly) {
  const std::pair<const char*, COLORREF> cases[] = {
      {"[a]\r\na1=1\r\n", RGB(0, 0, 0)},
      {"[a]\r\na1=2\r\n", GetSysColor(COLOR_BTNFACE)},
  };
  for (const auto& [settings, background] : cases) {
    program.Folder().Write("配置\\color.ini", "[第几次]\r\n次数=1\r\n"s + settings);
    program.Start();
    EXPECT_EQ(PixelOf(program.Main(), {600, 600}), background) << settings;
    EXPECT_EQ(program.Quit(), 0u);
  }
}

TEST_F(Desk, TheDailyTargetIsCelebratedOncePerRun) {
  program.AddBook("甲", {{"一", "一二"}, {"二", "三四五"}});
  program.Start();
  Click(program.Control(kTargetEdit));
  Type("2");
  program.OpenChapter(0);
  EXPECT_EQ(platform::TextOf(program.Control(kRemainingEdit)), "还差0字");
  TypeAtEnd("三");
  EXPECT_EQ(platform::TextOf(program.Control(kRemainingEdit)), "还差-1字");
  program.WaitForBox("今日已达标！请注意休息！");
  PostMessageW(Editor(), WM_CHAR, 'x', 0);  // a change while the message is up
  EXPECT_TRUE(WaitForText(program.Control(kRemainingEdit), "还差-2字"));
  program.Settle();
  EXPECT_EQ(std::ranges::count(program.Windows(), "#32770", platform::ClassNameOf), 1);
  program.Answer("今日已达标！请注意休息！");
  program.OpenChapter(1);
  TypeAtEnd("六七");
  EXPECT_EQ(platform::TextOf(program.Control(kRemainingEdit)), "还差-3字");
  EXPECT_FALSE(program.FindWindowOfClass("#32770"));

  SetWindowTextA(program.Control(kTargetEdit), "99999999999999999999");
  TypeAtEnd("八");
  EXPECT_EQ(platform::TextOf(program.Control(kRemainingEdit)), "还差99999999999999999993字");
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Desk, ADoubleClickSelectsToTheEndAndClearingCanBeUndoneAndWaitsForTheNextSave) {
  program.AddBook("甲", {{"一", "abc def ghi"}});
  program.Start();
  program.OpenChapter(0);
  DoubleClick(Editor(), {8, 10});
  program.Settle();
  EXPECT_EQ(SendMessageW(Editor(), EM_GETSEL, 0, 0), MAKELRESULT(0, 11));

  Click(program.Control(kClearButton));
  program.Settle();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(platform::TextOf(program.Control(kCountLabel)), "当前字数： 0 字(不包括符号)");
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "abc def ghi");
  SaveWithHotKey();
  EXPECT_TRUE(Holds("书籍\\甲\\一.txt", ""));

  Click(Editor());
  Press({VK_CONTROL, 'Z'});
  program.Settle();
  EXPECT_EQ(Shown(), "abc def ghi");
  EXPECT_EQ(platform::TextOf(program.Control(kCountLabel)), "当前字数： 9 字(不包括符号)");
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Desk, TheFirstStartOffersHelpAndRemembersTheDefaults) {
  ASSERT_TRUE(platform::RemoveFile(program.Folder().PathOf("配置\\color.ini")));
  program.Launch();
  program.Answer("第一次启动是否打开帮助？", IDCANCEL);  // before the main window shows
  program.WaitForMainWindow();
  EXPECT_EQ(platform::TextOf(program.Control(kSizeCombo)), "9");
  EXPECT_EQ(program.Quit(), 0u);
  const std::string settings = Read("配置\\color.ini");
  for (const char* entry : {"大小=17", "对齐=0", "大小写=0", "次数=1"}) {
    EXPECT_TRUE(platform::Contains(settings, entry)) << entry;
  }

  program.Start();
  EXPECT_FALSE(program.FindWindowOfClass("#32770"));
  EXPECT_EQ(program.Quit(), 0u);
}

// What the editors show is measured on the screen, in all three.
TEST_F(Desk, TheChosenSizeBoldAndItalicReachAllThreeEditors) {
  program.Folder().Write("配置\\color.ini",
                         "[第几次]\r\n次数=1\r\n[a]\r\na1=1\r\n[color]\r\ncolor1=16777215\r\n"
                         "[字体设置]\r\n大小=1\r\n");  // white, and 小初 (36 points)
  program.AddBook("甲", {{"一", "IIII"}});
  program.Folder().Write("配置\\情节\\一情节.txt", "IIII");
  program.Folder().Write("配置\\便签\\一便签.txt", "IIII");
  program.Start();
  program.OpenChapter(0);
  const std::array editors = {Editor(), program.Control(kPlotEditor), program.Control(kNoteEditor)};
  std::array<Ink, 3> seen;
  // Waits until each editor shows what is wanted, given what it showed at the last such wait.
  const auto showAll = [&](const std::function<bool(const Ink& now, const Ink& before)>& wanted) {
    std::array<Ink, 3> now;
    const bool shown = WaitUntil([&] {
      for (std::size_t i = 0; i < editors.size(); ++i) now[i] = InkOf(editors[i]);
      for (std::size_t i = 0; i < editors.size(); ++i) {
        if (!wanted(now[i], seen[i])) return false;
      }
      return true;
    });
    seen = now;
    return shown;
  };

  // 36 points are 48 pixels, and a capital I stands about three quarters of that; 9 points, the
  // size before any is chosen, would give a quarter of it.
  EXPECT_TRUE(showAll([](const Ink& now, const Ink&) { return now.height >= 28; }))
      << "the stored size";
  EXPECT_TRUE(showAll([](const Ink& now, const Ink&) { return std::abs(now.lean) < 1.5; }));
  Click(program.Control(kSizeCombo));
  Press({VK_DOWN});  // 一号, 26 points
  EXPECT_TRUE(showAll([](const Ink& now, const Ink& before) {
    return now.height < before.height - 5 && now.height > before.height / 2;
  })) << "the chosen size";

  Click(program.Control(kBoldTool));
  EXPECT_TRUE(showAll([](const Ink& now, const Ink& before) {
    // Thicker strokes, of a letter that the thickening makes at most a pixel or two taller.
    return now.height <= before.height + 2 && now.pixels > before.pixels * 3 / 2;
  })) << "bold";
  Click(program.Control(kItalicTool));
  EXPECT_TRUE(showAll([](const Ink& now, const Ink&) { return now.lean > 3; })) << "italic";
  SaveScreenshot("desk_bold_italic", program.Main());
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_TRUE(platform::Contains(Read("配置\\color.ini"), "大小=2"));
}

// Full-width digits count as digits. What is typed rules at once, and is not kept.
TEST_F(Desk, ASizeTypedIntoTheSizeBoxTakesAtOnceAndIsNotStored) {
  program.Folder().Write("配置\\color.ini",
                         "[第几次]\r\n次数=1\r\n[a]\r\na1=1\r\n[color]\r\ncolor1=16777215\r\n");
  program.AddBook("甲", {{"一", "IIII"}});
  program.Start();
  program.OpenChapter(0);
  // 9 points make a capital I of some 9 pixels, and 72 points one of some 70.
  EXPECT_TRUE(WaitUntil([&] { return InkOf(Editor()).height < 20; }));
  Click(program.Control(kSizeCombo));
  Press({VK_CONTROL, 'A'});
  Type("７２");
  program.SettleAndPaint();
  EXPECT_TRUE(WaitUntil([&] { return InkOf(Editor()).height > 50; }))
      << "the chapter is not in 72 points";
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_TRUE(platform::Contains(Read("配置\\color.ini"), "大小=17"));
}

TEST_F(Desk, TheWindowKeepsItsSize) {
  program.Start();
  SetWindowPos(program.Main(), nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER);
  program.Settle();
  const RECT rect = platform::WindowRectOf(program.Main());
  EXPECT_EQ(platform::Width(rect), 998);
  EXPECT_EQ(platform::Height(rect), 623);
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Desk, CtrlSSavesWhileAnotherProgramHasTheFocus) {
  program.AddBook("甲", {{"一", "旧"}});
  program.Start();
  program.OpenChapter(0);
  TypeAtEnd("新");
  const HWND other = CreateWindowExW(0, L"Edit", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                                     200, nullptr, nullptr, nullptr, nullptr);
  Click(other);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == other; }));
  SaveWithHotKey();
  EXPECT_TRUE(Holds("书籍\\甲\\一.txt", "旧新"));
  DestroyWindow(other);
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Desk, BothTreesMoveTogetherWhenChaptersComeAndBooksGo) {
  program.AddBook("甲", {{"一", "字"}});
  program.AddBook("乙", {{"二", "字"}});
  program.Start();
  const HWND tree = program.Control(kBookTree);
  Click(tree, program.TreeRow(0));
  program.NewItem(0, TreeMenu::NewChapter, "三");  // rows: 甲 一 三 乙

  Click(program.Control(kTreeSearch));
  Type("无");
  Press({VK_RETURN});
  SaveScreenshot("desk_not_found", program.WaitForBox("没有找到"));
  program.Answer("没有找到");
  Press({VK_BACK});
  Type("乙");
  Press({VK_RETURN});
  program.Settle();
  const LRESULT secondBook = SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT,
                                          SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  EXPECT_EQ(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0), secondBook);
  Click(tree, program.TreeRow(3));
  program.ChooseInTreeMenu(3, TreeMenu::DeleteSource);
  program.Answer("是否删除源文件？");
  EXPECT_EQ(program.TreeItemCount(), 3);
  EXPECT_FALSE(program.Folder().Has("书籍\\乙"));
  EXPECT_EQ(program.Quit(), 0u);

  const app::ProgramFiles files(program.Folder().Path());
  const auto names = platform::IniFile::Load(files.InSettings("a1.ini"));
  const auto paths = platform::IniFile::Load(files.InSettings("a2.ini"));
  ASSERT_TRUE(names && paths);
  EXPECT_EQ(names->Get("次数", "次数1"), "4");
  EXPECT_EQ(names->Get("章节", "2"), "三^甲^0");
  EXPECT_EQ(paths->Get("章节", "2"), files.Chapter("甲", "三") + "^" + files.Book("甲") + "^0");
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), "字");
}

}  // namespace
}  // namespace test
