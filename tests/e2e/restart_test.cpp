// What the writer changes in the main window and finds again at the next start, when that change
// was all that happened since the last save.
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "app/common/program_files.h"
#include "platform/ini_file.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tests/e2e/program.h"
#include "tests/support/writer_chapter.h"

namespace test {
namespace {

using platform::TextOf;

// White, so that the editors' strokes stand out.
constexpr char kWhiteTheme[] =
    "[第几次]\r\n次数=1\r\n[a]\r\na1=1\r\n[color]\r\ncolor1=16777215\r\n";

// What the chapter editor shows inside its frame.
ScreenPixels ShownIn(HWND editor) {
  // The client rectangle starts at 0,0, but the grab counts from the window's outer corner, so the
  // rectangle is moved by the frame's thickness. With the window at 233,120 on the screen and its
  // client area at 235,122, it moves by 2,2.
  POINT client{};
  ClientToScreen(editor, &client);
  const RECT place = platform::WindowRectOf(editor);
  RECT inside = platform::ClientRectOf(editor);
  OffsetRect(&inside, client.x - place.left, client.y - place.top);
  return GrabScreen(editor, inside);
}

// Grabs of unequal size count as differing in every pixel of `one`, so the order matters: an empty
// `one` gives 0 against anything.
int DifferingPixels(const ScreenPixels& one, const ScreenPixels& other) {
  if (one.pixels.size() != other.pixels.size()) return static_cast<int>(one.pixels.size());
  int differing = 0;
  for (std::size_t i = 0; i < one.pixels.size(); ++i) differing += one.pixels[i] != other.pixels[i];
  return differing;
}

std::string ComboItem(HWND combo, int index) {
  // The length leaves out the closing null, and CB_ERR is negative, so a bad index and an empty
  // item both give an empty string.
  const auto length = SendMessageW(combo, CB_GETLBTEXTLEN, index, 0);
  if (length <= 0) return {};
  // One character more than the length, because the combo box writes a closing null, which the
  // resize below cuts off again.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return platform::FromWide(text);
}

// Gives -1 (CB_ERR) when nothing is selected.
int Selected(HWND combo) { return static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0)); }

// Each test gets a fresh fixture, and so a library of its own. Books and settings are put on disk
// before Start, the stored files are read after Quit, and a second Start finds what the first run
// left in the same folder.
class Restart : public testing::Test {
 protected:
  // Looked up at each call, since a restart makes new windows and a handle kept from the first run
  // would be stale.
  HWND Editor() const { return program.Control(kChapterEditor); }
  std::string Shown() const { return TextOf(Editor()); }
  // Callers assert that the result holds a value before they read a key from it.
  std::optional<platform::IniFile> Settings(const char* file) const {
    return platform::IniFile::Load(program.Folder().PathOf(std::string("配置\\") + file));
  }
  void ExpandFirstBook() const {
    const HWND tree = program.Control(kBookTree);
    // Item handles travel as plain numbers in these messages, so they work from another process,
    // where a pointer to a structure of ours would not.
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    program.Settle();
  }
  // The editor's look once it has stopped changing.
  ScreenPixels SteadyEditor() const {
    ScreenPixels last;
    EXPECT_TRUE(WaitUntil([&] {
      program.SettleAndPaint();
      ScreenPixels now = ShownIn(Editor());
      // The first pass compares with an empty `last` and counts all of its pixels as changed, so
      // at least two equal grabs in a row are needed. `now` has to come first for that.
      const bool steady = DifferingPixels(now, last) == 0;
      last = std::move(now);
      return steady;
    }));
    return last;
  }

  Program program;
};

TEST_F(Restart, TheChosenFaceIsStoredAndIsTheFaceAgainAfterARestart) {
  program.Folder().Write("配置\\color.ini", kWhiteTheme);
  program.AddBook("甲", {{"一", WriterChapter()}});
  program.Start();
  program.OpenChapter(0);
  const HWND faces = program.Control(kFaceCombo);
  const std::string before = TextOf(faces);
  EXPECT_EQ(before, "宋体");
  const ScreenPixels asBefore = SteadyEditor();

  // A face of fixed width, whose letters and digits stand apart from those of the default.
  int wanted = -1;
  for (const char* face : {"DejaVu Sans Mono", "Nimbus Mono PS", "Courier New", "Courier"}) {
    // The search starts at the top of the list for -1 and ignores case. A face that is not listed
    // gives a negative result, and the next one is tried.
    const auto found = SendMessageW(faces, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                    reinterpret_cast<LPARAM>(platform::ToWide(face).c_str()));
    if (found >= 0) {
      wanted = static_cast<int>(found);
      break;
    }
  }
  ASSERT_GE(wanted, 0) << "the system lists none of the faces of fixed width";
  // Read back from the list, because the combo box will show the list's spelling, which may differ
  // in case from the one searched for.
  const std::string face = ComboItem(faces, wanted);
  const int from = Selected(faces);
  ASSERT_GE(from, 0);
  Click(faces);
  // One key press for each place between the two: from 5 to 2 is three times up.
  for (int step = 0; step < std::abs(wanted - from); ++step)
    Press({wanted > from ? VK_DOWN : VK_UP});
  Press({VK_RETURN});
  program.Settle();
  ASSERT_EQ(TextOf(faces), face);
  const ScreenPixels asChosen = SteadyEditor();
  SaveScreenshot("restart_face_chosen", program.Main());
  // Thousands of pixels of the letters and digits move, against a few of a blinking caret.
  EXPECT_GT(DifferingPixels(asBefore, asChosen), 2'000) << "the editor still shows " << before;
  EXPECT_EQ(program.Quit(), 0u);
  const auto stored = Settings("color.ini");
  ASSERT_TRUE(stored);
  // The file keeps the face's position in the list, not its name.
  EXPECT_EQ(stored->Get("字体设置", "字体"), std::to_string(wanted));

  program.Start();
  EXPECT_EQ(TextOf(program.Control(kFaceCombo)), face);
  EXPECT_EQ(Selected(program.Control(kFaceCombo)), wanted);
  program.OpenChapter(0);
  EXPECT_LT(DifferingPixels(asChosen, SteadyEditor()), 200) << "the editor is not in " << face;
  EXPECT_EQ(program.Quit(), 0u);
}

// Nothing but the removal has changed since the start, so only the removal can make the exit
// write the trees.
TEST_F(Restart, ARemovedChapterStaysGoneAfterARestart) {
  struct Case {
    TreeMenu item;
    const char* question;
    bool filesStay;
  };
  const Case cases[] = {{TreeMenu::Delete, "确定删除？", true},
                        {TreeMenu::DeleteSource, "是否删除源文件？", false}};
  for (const auto& [item, question, filesStay] : cases) {
    SCOPED_TRACE(question);
    // Each case needs the full library again, so it runs a program of its own and leaves the
    // fixture's unstarted.
    Program run;
    run.AddBook("甲", {{"一", WriterChapter()}, {"二", "第二章的字"}});
    run.AddBook("乙", {{"三", "第三章的字"}});
    run.Folder().Write("配置\\情节\\二情节.txt", "二的情节");
    run.Start();
    const HWND tree = run.Control(kBookTree);
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    // With only the first book open, the rows are 甲, 一, 二, 乙, so row 2 is the chapter 二.
    Click(tree, run.TreeRow(2));
    run.ChooseInTreeMenu(2, item);
    run.Answer(question);
    // Two books and three chapters less one. The count takes in 三, though its book is closed.
    EXPECT_EQ(run.TreeItemCount(), 4);
    EXPECT_EQ(run.Quit(), 0u);
    EXPECT_EQ(run.Folder().Has("书籍\\甲\\二.txt"), filesStay);
    EXPECT_EQ(run.Folder().Has("配置\\情节\\二情节.txt"), filesStay);

    run.Start();
    EXPECT_EQ(run.TreeItemCount(), 4);
    const app::ProgramFiles files(run.Folder().Path());
    const auto names = platform::IniFile::Load(files.InSettings("a1.ini"));
    const auto paths = platform::IniFile::Load(files.InSettings("a2.ini"));
    ASSERT_TRUE(names && paths);
    EXPECT_EQ(names->Get("次数", "次数1"), "5");
    // The removal closes the gap in the numbering: 甲 0, 一 1, 乙 2, 三 3. The last field is the
    // number of the book, which was 3 while 二 was there.
    EXPECT_EQ(names->Get("章节", "3"), "三^乙^2");
    EXPECT_EQ(paths->Get("章节", "3"), files.Chapter("乙", "三") + "^" + files.Book("乙") + "^2");
    run.OpenChapter(0);
    EXPECT_TRUE(TextOf(run.Control(kChapterEditor)) == WriterChapter());
    EXPECT_EQ(run.Quit(), 0u);
  }
}

TEST_F(Restart, DroppedTextFilesKeepTheirOwnPathsAndOpenWithTheirText) {
  // Lives until the end of the test, since the second run opens the files from here.
  const ScratchFolder elsewhere;
  const std::string beside = elsewhere.PathOf("丙.txt");
  const std::string alone = elsewhere.PathOf("丁字路口.txt");
  elsewhere.Write("丙.txt", WriterChapter());
  elsewhere.Write("丁字路口.txt", WriterLines(3, 5));
  program.AddBook("长夜之书", {{"一", "第一章的字"}});
  program.Start();
  const HWND tree = program.Control(kBookTree);
  ExpandFirstBook();
  Click(tree, program.TreeRow(1));  // the chapter: the file joins its book
  program.Drop(tree, {beside});
  Click(tree, program.TreeRow(0));  // the book: the file stands at the top
  program.Drop(tree, {alone});
  EXPECT_EQ(program.TreeItemCount(), 4);
  EXPECT_EQ(program.Quit(), 0u);

  const app::ProgramFiles files(program.Folder().Path());
  const auto names = Settings("a1.ini");
  const auto paths = Settings("a2.ini");
  ASSERT_TRUE(names && paths);
  EXPECT_EQ(names->Get("章节", "2"), "丙^长夜之书^0");
  EXPECT_EQ(paths->Get("章节", "2"), beside + "^" + files.Book("长夜之书") + "^0");
  // An item at the top has an empty parent name and -1 for the parent's number.
  EXPECT_EQ(names->Get("章节", "3"), "丁字路口^^-1");
  EXPECT_EQ(paths->Get("章节", "3"), alone + "^^-1");

  program.Start();
  EXPECT_EQ(program.TreeItemCount(), 4);
  program.OpenChapter(1);
  EXPECT_TRUE(Shown() == WriterChapter());  // too long to be shown when it fails
  EXPECT_TRUE(platform::Contains(TextOf(program.Main()), beside));
  // Row 3 counts on the first book being open: the book, 一, 丙, then 丁字路口.
  DoubleClick(program.Control(kBookTree), program.TreeRow(3));
  program.Settle();
  EXPECT_TRUE(Shown() == WriterLines(3, 5));
  EXPECT_TRUE(platform::Contains(TextOf(program.Main()), alone));
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_TRUE(elsewhere.Read("丙.txt") == WriterChapter());
}

// A folder chosen in the browser of 读入文件 joins the library as a dropped one does: its text
// files, and no others, nor those of the folders inside it.
TEST_F(Restart, AFolderReadInFromTheBrowserBringsItsTextFilesAndIsThereAfterARestart) {
  const ScratchFolder elsewhere;
  const std::map<std::string, std::string> texts = {{"第一回", WriterChapter()},
                                                    {"第二回", WriterLines(3, 5)}};
  for (const auto& [name, text] : texts) elsewhere.Write("旧稿\\" + name + ".txt", text);
  // Two decoys, a file of another type and a text file one folder deeper. Either would raise the
  // count of five below.
  elsewhere.Write("旧稿\\草图.png", "");
  elsewhere.Write("旧稿\\内\\深.txt", "");
  const std::string folder = elsewhere.PathOf("旧稿");
  program.AddBook("长夜", {{"一", "第一章的字"}});
  program.Start();
  program.ChooseInTreeMenu(0, TreeMenu::Import);
  program.ChooseInFolderBrowser(program.WaitForBox("请选择文件夹"), folder);
  EXPECT_EQ(program.TreeItemCount(), 5);
  EXPECT_EQ(program.Quit(), 0u);

  const auto names = Settings("a1.ini");
  const auto paths = Settings("a2.ini");
  ASSERT_TRUE(names && paths);
  EXPECT_EQ(names->Get("章节", "2"), "旧稿^^-1");
  EXPECT_EQ(paths->Get("章节", "2"), folder + "^^^-1");
  // The files come in the order that the file system lists them.
  std::set<std::string> records;
  for (const char* key : {"3", "4"}) {
    // Name and path are joined into one record, so that a name stored beside the other file's path
    // fails.
    records.insert(names->Get("章节", key) + " " + paths->Get("章节", key));
  }
  std::set<std::string> wanted;
  for (const auto& [name, text] : texts) {
    // The folder is item 2, after 长夜 and 一, so both files carry 2 as their parent.
    wanted.insert(name + "^旧稿^2 " + folder + "\\" + name + ".txt^" + folder + "^^2");
  }
  EXPECT_EQ(records, wanted);

  program.Start();
  ASSERT_EQ(program.TreeItemCount(), 5);
  const HWND tree = program.Control(kBookTree);
  // Opens the second item at the top, the folder. With the first book closed, its files are then
  // rows 2 and 3.
  SendMessageW(tree, TVM_EXPAND, TVE_EXPAND,
               SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT,
                            SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)));
  for (const int row : {2, 3}) {
    DoubleClick(tree, program.TreeRow(row));
    program.Settle();
    // Either file may be in either row, so the path in the main window's title tells which text to
    // expect.
    const auto opened = std::ranges::find_if(texts, [&](const auto& file) {
      return platform::Contains(TextOf(program.Main()), folder + "\\" + file.first + ".txt");
    });
    ASSERT_NE(opened, texts.end()) << "row " << row << " opens no file of the folder";
    EXPECT_TRUE(Shown() == opened->second) << opened->first;
  }
  EXPECT_EQ(program.Quit(), 0u);
}

}  // namespace
}  // namespace test
