#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ranges>

#include <gtest/gtest.h>

#include "app/common/chapter_size.h"
#include "app/common/program_files.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tests/e2e/desk_fixture.h"
#include "tests/e2e/program.h"
#include "tests/support/writer_chapter.h"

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

// Whether the screen shows this empty edit in the middle of it, where Click clicks.
bool ShowsEmptyEdit(HWND edit) {
  const POINT centre = CentreOf(edit);
  const RECT place = platform::WindowRectOf(edit);
  if (WindowFromPoint({place.left + centre.x, place.top + centre.y}) != edit) return false;
  const ScreenPixels shown =
      GrabScreen(edit, {centre.x - 2, centre.y - 2, centre.x + 3, centre.y + 3});
  return std::ranges::all_of(shown.pixels,
                             [](COLORREF pixel) { return pixel == GetSysColor(COLOR_WINDOW); });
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

// Each editor of the desk, with the file it is saved to.
struct EditorAndFile {
  const char* name;
  POINT corner;
  std::string file;
};

const std::vector<EditorAndFile>& ChapterEditors() {
  static const std::vector<EditorAndFile> editors = {
      {"chapter", kChapterEditor, "书籍\\甲\\一.txt"},
      {"plot", kPlotEditor, "配置\\情节\\一情节.txt"},
      {"note", kNoteEditor, "配置\\便签\\一便签.txt"}};
  return editors;
}

// A book whose one chapter, plot and note are many lines long, as a writer's are.
void AddWritersBook(const Program& program) {
  program.AddBook("甲", {{"一", WriterChapter()}});
  program.Folder().Write("配置\\情节\\一情节.txt", WriterLines(1, 40));
  program.Folder().Write("配置\\便签\\一便签.txt", WriterLines(60, 30));
}

std::string CountText(int count) {
  return "当前字数： " + std::to_string(count) + " 字(不包括符号)";
}

// The editor's selection, in characters, read whole however far into the chapter it lies.
std::pair<DWORD, DWORD> SelectionOf(HWND editor) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

// Where the editor shows a character of its text, from the top-left corner of its window.
POINT PointOfCharacter(HWND editor, std::size_t character) {
  const LRESULT at = SendMessageW(editor, EM_POSFROMCHAR, character, 0);
  POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  ClientToScreen(editor, &point);
  const RECT place = platform::WindowRectOf(editor);
  return {point.x - place.left + 3, point.y - place.top + 6};
}

// Whatever the keys did, the program is alive and Ctrl+S writes exactly what each editor shows.
TEST_F(Desk, EveryKindOfEditInAManyLineChapterKeepsTheProgramAndIsSavedAsShown) {
  AddWritersBook(program);
  program.Start();
  program.OpenChapter(0);
  const auto shift = [](int key, int times) {
    for (int i = 0; i < times; ++i) Press({VK_SHIFT, key});
  };
  struct Step {
    const char* name;
    std::function<void()> keys;
  };
  const std::vector<Step> steps = {
      {"typing", [] { Type("林晚回头，说：“OK，明天见。”abc"); }},
      {"Enter",
       [] {
         Press({VK_RETURN});
         Type("第2段：雨停了。");
       }},
      {"Ctrl+Z once",
       [] {
         Press({VK_CONTROL, 'Z'});
       }},
      {"Ctrl+Z twice",
       [] {
         Press({VK_CONTROL, 'Z'});
         Press({VK_CONTROL, 'Z'});
       }},
      {"Delete over a selection",
       [&] {
         shift(VK_UP, 3);
         Press({VK_DELETE});
       }},
      {"Backspace over a selection",
       [&] {
         shift(VK_LEFT, 5);
         Press({VK_BACK});
       }},
      {"Ctrl+X",
       [&] {
         Press({VK_CONTROL, VK_HOME});
         shift(VK_DOWN, 2);
         Press({VK_CONTROL, 'X'});
       }},
      {"Ctrl+V",
       [] {
         Press({VK_CONTROL, VK_END});
         Press({VK_CONTROL, 'V'});
       }},
      {"Ctrl+C and Ctrl+V",
       [&] {
         shift(VK_UP, 4);
         Press({VK_CONTROL, 'C'});
         Press({VK_RIGHT});
         Press({VK_CONTROL, 'V'});
       }},
      {"Ctrl+Z after a paste",
       [] {
         Press({VK_CONTROL, 'Z'});
         Press({VK_CONTROL, 'Z'});
       }},
  };
  for (const EditorAndFile& editor : ChapterEditors()) {
    const HWND window = program.Control(editor.corner);
    Click(window);
    Press({VK_CONTROL, VK_END});
    for (const Step& step : steps) {
      SCOPED_TRACE(std::string(editor.name) + ", " + step.name);
      step.keys();
      program.Settle();
      ASSERT_TRUE(program.IsRunning());
      SaveWithHotKey();
      EXPECT_TRUE(Holds(editor.file, platform::TextOf(window)));
    }
  }
  EXPECT_NE(Shown(), WriterChapter());
  program.SettleAndPaint();
  SaveScreenshot("many_lines_edited");
  EXPECT_EQ(program.Quit(), 0u);
}

// Undo after what changes the chapter without typing: 清空, 全部替换 and a new alignment.
TEST_F(Desk, UndoAfterClearingReplacingAllOrAligningKeepsTheProgramAndIsSavedAsShown) {
  AddWritersBook(program);
  program.Start();
  program.OpenChapter(0);
  const auto undoAndSave = [&](const char* after) {
    SCOPED_TRACE(after);
    Click(Editor());
    Press({VK_CONTROL, 'Z'});
    program.Settle();
    ASSERT_TRUE(program.IsRunning());
    SaveWithHotKey();
    EXPECT_TRUE(Holds("书籍\\甲\\一.txt", Shown()));
  };

  Click(program.Control(kClearButton));
  program.Settle();
  EXPECT_EQ(Shown(), "");
  undoAndSave("清空");
  EXPECT_EQ(Shown(), WriterChapter());

  ReplaceAll("林晚", "林夕");
  ASSERT_FALSE(platform::Contains(Shown(), "林晚"));
  undoAndSave("全部替换");
  EXPECT_EQ(Shown(), WriterChapter());

  TypeAtEnd("尾声");
  ChooseAlignment(1);
  undoAndSave("居中对齐");
  EXPECT_EQ(Shown(), WriterChapter() + "尾声");  // a new editor forgets what it could undo
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), WriterChapter() + "尾声");
}

// The edit joins a deletion to the one it can still undo when the two touch: a letter typed at the
// end and undone came back with the chapter that 清空 or 全部替换 took.
TEST_F(Desk, UndoAfterClearingOrReplacingAllGivesBackExactlyWhatTheButtonTook) {
  AddWritersBook(program);
  program.Start();
  program.OpenChapter(0);
  const auto typeAndUndoALetter = [&] {
    TypeAtEnd("x");
    Press({VK_CONTROL, 'Z'});
    program.Settle();
    ASSERT_TRUE(Shown() == WriterChapter())
        << "undoing the letter left " << Shown().size() << " bytes of " << WriterChapter().size();
  };
  const auto undo = [&] {
    Click(Editor());
    Press({VK_CONTROL, 'Z'});
    program.Settle();
  };

  typeAndUndoALetter();
  Click(program.Control(kClearButton));
  program.Settle();
  ASSERT_EQ(Shown(), "");
  undo();
  EXPECT_TRUE(Shown() == WriterChapter())
      << "清空: the chapter ends with " << Shown().substr(Shown().size() - 20);

  typeAndUndoALetter();
  ReplaceAll("林晚", "林夕");
  ASSERT_FALSE(platform::Contains(Shown(), "林晚"));
  undo();
  EXPECT_TRUE(Shown() == WriterChapter())
      << "全部替换: the chapter ends with " << Shown().substr(Shown().size() - 20);
  SaveWithHotKey();
  EXPECT_TRUE(Holds("书籍\\甲\\一.txt", WriterChapter()));
  EXPECT_EQ(program.Quit(), 0u);
}

// What an editor shows: its text, its selection and the first line in sight.
struct EditorView {
  std::string text;
  std::pair<DWORD, DWORD> selection;
  LRESULT firstLine = 0;

  bool operator==(const EditorView&) const = default;
};

EditorView ViewOf(HWND editor) {
  return {platform::TextOf(editor), SelectionOf(editor),
          SendMessageW(editor, EM_GETFIRSTVISIBLELINE, 0, 0)};
}

// With nothing to undo the edit would select its first character and scroll there: a writer far
// down the chapter landed on line 1.
TEST_F(Desk, CtrlZWithNothingToUndoLeavesEachEditorAsItWas) {
  AddWritersBook(program);
  program.Start();
  program.OpenChapter(0);
  const auto undoChangesNothing = [&](HWND window) {
    Click(window);
    Press({VK_CONTROL, VK_END});
    for (int line = 0; line < 3; ++line) Press({VK_UP});
    for (int character = 0; character < 4; ++character) Press({VK_SHIFT, VK_LEFT});
    program.Settle();
    const EditorView before = ViewOf(window);
    ASSERT_GT(before.firstLine, 0);
    ASSERT_LT(before.selection.first, before.selection.second);
    Press({VK_CONTROL, 'Z'});
    program.Settle();
    const EditorView after = ViewOf(window);
    EXPECT_TRUE(after == before) << "the selection went from " << before.selection.first << " to "
                                 << after.selection.first << ", the first line in sight from "
                                 << before.firstLine << " to " << after.firstLine;
  };
  for (const EditorAndFile& editor : ChapterEditors()) {
    SCOPED_TRACE(std::string(editor.name) + ", just opened");
    undoChangesNothing(program.Control(editor.corner));
  }
  ChooseAlignment(1);
  {
    SCOPED_TRACE("chapter, after a new alignment");
    undoChangesNothing(Editor());
  }
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_TRUE(Read("书籍\\甲\\一.txt") == WriterChapter());
}

// The message that the target is reached comes up while the timer saves on under it.
TEST_F(Desk, APasteThatPassesTheDailyTargetWhileAutoSaveRunsIsSavedAsShown) {
  AddWritersBook(program);
  program.Start();
  Click(program.Control(kTargetEdit));
  Type(std::to_string(WriterChapterCount() + 5));
  program.OpenChapter(0);
  EXPECT_EQ(platform::TextOf(program.Control(kRemainingEdit)), "还差5字");
  Click(program.Control(kAutoSaveStart));
  Click(Editor());
  Press({VK_CONTROL, VK_HOME});
  for (int i = 0; i < 3; ++i) Press({VK_SHIFT, VK_DOWN});
  Press({VK_CONTROL, 'C'});
  Press({VK_CONTROL, VK_END});
  Press({VK_CONTROL, 'V'});
  program.WaitForBox("今日已达标！请注意休息！");
  const std::string shown = Shown();
  EXPECT_TRUE(shown.starts_with(WriterChapter()) && shown.size() > WriterChapter().size());
  EXPECT_TRUE(Holds("书籍\\甲\\一.txt", shown)) << "the timer saves while the message is up";
  program.Answer("今日已达标！请注意休息！");
  Click(program.Control(kAutoSaveStop));
  SaveWithHotKey();
  EXPECT_EQ(Read("书籍\\甲\\一.txt"), shown);
  EXPECT_EQ(program.Quit(), 0u);
}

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
  TypeAtEnd("第一回　誠心\r運氣\r");
  EXPECT_EQ(platform::TextOf(program.Control(kCountLabel)), CountText(7));
  // The rest of the chapter, pasted in after the two lines typed.
  PutOnClipboard(platform::ToWide(WriterChapter()));
  Press({VK_CONTROL, 'V'});
  program.Settle();
  EXPECT_EQ(platform::TextOf(program.Control(kCountLabel)), CountText(7 + WriterChapterCount()));
  SaveScreenshot("desk_main_window", program.Main());
  SaveWithHotKey();
  const std::string typed = "第一回　誠心\r\n運氣\r\n" + WriterChapter();
  EXPECT_TRUE(Holds("书籍\\誠運\\乛章.txt", typed));
  EXPECT_EQ(program.Quit(), 0u);

  program.Start();
  EXPECT_EQ(program.TreeItemCount(), 2);
  program.OpenChapter(0);
  EXPECT_TRUE(Shown() == typed);
  EXPECT_EQ(platform::TextOf(program.Control(kCountLabel)), CountText(7 + WriterChapterCount()));
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_TRUE(Read("书籍\\誠運\\乛章.txt") == typed);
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

// The program answers at once between two quick keys, as they are in a short chapter, so a settle
// that took prompt answers for the end of the input went on while a line was still being typed.
TEST_F(Desk, ALineTypedIsWholeOnceTheProgramHasSettled) {
  const std::string chapter = WriterLines(0, 3);
  program.AddBook("甲", {{"一", chapter}});
  program.Start();
  program.OpenChapter(0);
  std::string line;
  for (int i = 0; i < WriterLineCount(); ++i) {
    if (WriterLines(i, 1).size() > line.size()) line = WriterLines(i, 1);
  }
  TypeAtEnd(line);
  const std::size_t shown = platform::ToWide(Shown()).size();
  EXPECT_TRUE(Shown() == chapter + line)
      << shown << " characters shown of " << platform::ToWide(chapter + line).size();
}

TEST_F(Desk, AutoSaveCountsDownASecondAStepFromFourToOneAndSavesOnEveryFifthTick) {
  AddWritersBook(program);
  program.Start();
  program.OpenChapter(0);
  TypeAtEnd("新");
  const HWND countdown = program.Control(kCountdownLabel);
  const std::vector<std::string> steps = {"还有4秒保存", "还有3秒保存", "还有2秒保存",
                                          "还有1秒保存"};
  struct Seen {
    std::string text;
    ULONGLONG at;
  };
  std::vector<Seen> shown = {{platform::TextOf(countdown), GetTickCount64()}};
  std::string savedAtThree;
  // How long each countdown took from its 4 to its 1, when all four texts were seen. A machine
  // that holds the program up makes a countdown slower, never faster, and a step of a second
  // takes more than two seconds for those three steps. The quickest countdown seen tells the
  // pace: with a step of three seconds, three steps would take more than six.
  std::vector<ULONGLONG> countdowns;
  const auto quickest = [&] { return std::ranges::min(countdowns); };
  constexpr ULONGLONG kQuickestMs = 5'000;
  // From one 4 to the next are five steps: five seconds, or less only by how late the test saw the
  // first 4 of all. Steps of half a second would make them two and a half.
  constexpr ULONGLONG kShortestRoundMs = 3'500;
  constexpr std::size_t kMostCountdowns = 5;
  std::vector<ULONGLONG> fours;  // when each 4 was seen
  Click(program.Control(kAutoSaveStart));
  EXPECT_TRUE(WaitUntil(
      [&] {
        const std::string text = platform::TextOf(countdown);
        if (text == shown.back().text) return false;
        shown.push_back({text, GetTickCount64()});
        if (text == steps[1] && savedAtThree.empty()) savedAtThree = Read("书籍\\甲\\一.txt");
        const std::size_t seen = shown.size();
        if (seen > steps.size() &&
            std::ranges::equal(steps, shown | std::views::drop(seen - steps.size()),
                               std::ranges::equal_to{}, {}, &Seen::text)) {
          countdowns.push_back(shown.back().at - shown[seen - steps.size()].at);
        }
        if (text != steps[0]) return false;
        fours.push_back(shown.back().at);
        if (countdowns.size() < 2) return false;
        return quickest() < kQuickestMs || fours.size() > kMostCountdowns;
      },
      (kMostCountdowns + 2) * 5 * 3'000));
  // A test that the machine holds up may miss a text, but sees none that was not shown.
  std::vector<std::string> cycle = {""};
  for (std::size_t i = 0; i < fours.size(); ++i)
    cycle.insert(cycle.end(), steps.begin(), steps.end());
  std::vector<std::string> texts;
  std::string told;
  for (const Seen& seen : shown) {
    texts.push_back(seen.text);
    told += "[" + seen.text + " at " + std::to_string(seen.at - shown.front().at) + " ms]";
  }
  EXPECT_TRUE(IsPartOf(texts, cycle)) << told;
  ASSERT_FALSE(countdowns.empty()) << told;
  EXPECT_LT(quickest(), kQuickestMs) << "the countdown steps slower than once a second: " << told;
  EXPECT_GE(fours.back() - fours.front(), (fours.size() - 1) * kShortestRoundMs)
      << "the countdown steps faster than once a second: " << told;
  EXPECT_TRUE(savedAtThree == WriterChapter());
  EXPECT_TRUE(Read("书籍\\甲\\一.txt") == WriterChapter() + "新");  // saved after the 1
  EXPECT_TRUE(Read("配置\\情节\\一情节.txt") == WriterLines(1, 40));

  Click(program.Control(kAutoSaveStop));
  program.Settle();
  TypeAtEnd("又");
  // Running, the countdown would move within a second; stopped, it keeps its last text.
  const std::string stopped = platform::TextOf(countdown);
  EXPECT_FALSE(WaitUntil([&] { return platform::TextOf(countdown) != stopped; }, 3'000))
      << "the auto-save goes on after 停止";
  program.Kill();  // a crash loses what came after the last save, and no more
  EXPECT_TRUE(Read("书籍\\甲\\一.txt") == WriterChapter() + "新");
}

TEST_F(Desk, AutoSaveTellsOfAFailureOnceUntilASaveWorksAgain) {
  AddWritersBook(program);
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
  EXPECT_TRUE(Holds("书籍\\甲\\一.txt", WriterChapter() + "新"));
  {
    const auto lock = program.Folder().Lock("书籍\\甲\\一.txt");
    TypeAtEnd("又");
    program.Answer(kNotSaved);
  }
  Click(program.Control(kAutoSaveStop));
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_TRUE(Read("书籍\\甲\\一.txt") == WriterChapter() + "新又");
}

// The scroll bar of an editor, as the screen shows it: the skin hands it to the system to paint,
// and left unpainted it is black.
ScreenPixels ScrollBarOf(HWND editor) {
  POINT client{};
  ClientToScreen(editor, &client);
  const RECT place = platform::WindowRectOf(editor);
  const RECT inside = platform::ClientRectOf(editor);
  const int left = client.x - place.left + inside.right;
  const int top = client.y - place.top;
  // The frame is as wide on the right as on the left.
  return GrabScreen(
      editor, {left, top, platform::Width(place) - (client.x - place.left), top + inside.bottom});
}

// How much of it is dark: the arrows' strokes, and no more.
double DarkShare(const ScreenPixels& shown) {
  const auto dark = std::ranges::count_if(shown.pixels, [](COLORREF pixel) {
    return std::max({GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)}) < 64;
  });
  return shown.pixels.empty() ? 1.0 : static_cast<double>(dark) / shown.pixels.size();
}

void ExpectPaintedScrollBars(const Program& program, std::string_view when) {
  program.SettleAndPaint();
  SaveScreenshot("desk_scroll_bars_" + std::string(when), program.Main());
  for (const EditorAndFile& editor : ChapterEditors()) {
    const ScreenPixels bar = ScrollBarOf(program.Control(editor.corner));
    EXPECT_GE(bar.width, 10) << editor.name;
    EXPECT_LT(DarkShare(bar), 0.2) << "the " << editor.name << " editor's scroll bar, " << when;
  }
}

// The program's icon in the notification area. With none on the virtual screen, Wine shows the
// icons in a small window of its own.
HWND TrayIconWindow() {
  const HWND tray = FindWindowW(L"__winex11_standalone_tray", nullptr);
  return tray ? FindWindowExW(tray, nullptr, L"__winex11_tray_icon", nullptr) : nullptr;
}

// The text of the tip that the shell shows, once it shows one.
std::string ShownTip(HWND icon) {
  std::vector<HWND> tops;
  EnumWindows(
      [](HWND window, LPARAM list) WINAPI {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&tops));
  DWORD shell = 0;
  GetWindowThreadProcessId(icon, &shell);
  for (const HWND top : tops) {
    DWORD owner = 0;
    GetWindowThreadProcessId(top, &owner);
    if (owner != shell || !IsWindowVisible(top) || platform::ClassNameOf(top) != TOOLTIPS_CLASSA) {
      continue;
    }
    wchar_t tip[256] = {};
    SendMessageTimeoutW(top, WM_GETTEXT, std::size(tip), reinterpret_cast<LPARAM>(tip),
                        SMTO_ABORTIFHUNG, 5000, nullptr);
    return platform::FromWide(tip);
  }
  return {};
}

TEST_F(Desk, ClosingHidesInTheTrayWhoseTipNamesTheProgramAndWhichBringsItBackOrEndsIt) {
  AddWritersBook(program);
  program.Start();
  ExpectPaintedScrollBars(program, "at_the_start");
  program.OpenChapter(0);
  TypeAtEnd("新");

  PostMessageW(program.Main(), WM_CLOSE, 0, 0);
  SaveScreenshot("desk_tray_question", program.WaitForBox(kTrayQuestion));
  program.Answer(kTrayQuestion, IDOK);
  EXPECT_FALSE(IsWindowVisible(program.Main()));
  EXPECT_TRUE(program.IsRunning());

  // The writer finds the program by its tip, and brings it back with a double click.
  const HWND icon = TrayIconWindow();
  ASSERT_TRUE(icon) << "no icon in the notification area";
  std::string tip;
  ULONGLONG pointed = 0;
  EXPECT_TRUE(WaitUntil([&] {
    // A tip that went before it was seen comes again when the mouse comes back to the icon.
    if (GetTickCount64() - pointed > 3'000) {
      MoveMouse(icon, {platform::Width(platform::WindowRectOf(icon)) * 2, 4});
      MoveMouse(icon, CentreOf(icon));
      pointed = GetTickCount64();
    }
    return !(tip = ShownTip(icon)).empty();
  })) << "no tip is shown";
  SaveScreenshot("desk_tray_tip");
  EXPECT_EQ(tip, "Velorin");
  DoubleClick(icon, CentreOf(icon));
  program.WaitUntilShown(program.Main());
  EXPECT_TRUE(Shown() == WriterChapter() + "新");
  ExpectPaintedScrollBars(program, "back_from_the_tray");

  PostMessageW(program.Main(), WM_CLOSE, 0, 0);
  program.Answer(kTrayQuestion, IDOK);
  program.ChooseInTrayMenu(TrayMenu::Exit);
  EXPECT_EQ(program.WaitForExit(), 0u);
  EXPECT_TRUE(Read("书籍\\甲\\一.txt") == WriterChapter() + "新");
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
  EXPECT_TRUE(Holds("书籍\\甲\\长.txt", text + "abcdefghij"))
      << "the save ends with " << Read("书籍\\甲\\长.txt").substr(text.size() - 10)
      << ", the editor with " << Shown().substr(Shown().size() - 10);
  EXPECT_EQ(program.Quit(), 0u);
}

// One save holds what was typed before Ctrl+S and nothing typed after it, however long the keys
// wait in the queue: the letters after it and a Ctrl+Z that would undo them are in the next save.
TEST_F(Desk, CtrlSSavesNoKeyTypedAfterIt) {
  AddWritersBook(program);
  program.Start();
  program.OpenChapter(0);
  TypeAtEnd("");
  const auto keys = [](std::wstring_view letters, std::initializer_list<WORD> chord) {
    std::vector<INPUT> inputs;
    for (const wchar_t unit : letters) {
      for (const DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
        inputs.push_back(
            {.type = INPUT_KEYBOARD, .ki = {.wScan = unit, .dwFlags = KEYEVENTF_UNICODE | up}});
      }
    }
    for (const WORD key : chord) inputs.push_back({.type = INPUT_KEYBOARD, .ki = {.wVk = key}});
    for (auto key = std::rbegin(chord); key != std::rend(chord); ++key) {
      inputs.push_back({.type = INPUT_KEYBOARD, .ki = {.wVk = *key, .dwFlags = KEYEVENTF_KEYUP}});
    }
    return inputs;
  };
  std::vector<INPUT> before = keys(L"abc", {VK_CONTROL, 'S'});
  std::vector<INPUT> after = keys(L"UVWXY", {VK_CONTROL, 'Z'});
  {
    // All of it waits in the queue when the program looks again, as when it is busy.
    const platform::OwnedHandle thread(OpenThread(
        THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(program.Main(), nullptr)));
    ASSERT_NE(SuspendThread(thread.Get()), static_cast<DWORD>(-1));
    const UINT sentBefore = SendInput(before.size(), before.data(), sizeof(INPUT));
    Sleep(50);  // the writer's next key
    const UINT sentAfter = SendInput(after.size(), after.data(), sizeof(INPUT));
    Pump(200);
    ResumeThread(thread.Get());
    ASSERT_EQ(sentBefore, before.size());
    ASSERT_EQ(sentAfter, after.size());
  }
  EXPECT_TRUE(Holds("书籍\\甲\\一.txt", WriterChapter() + "abc"))
      << "the save holds: " << Read("书籍\\甲\\一.txt").substr(WriterChapter().size());
  program.Settle();
  EXPECT_TRUE(Read("书籍\\甲\\一.txt") == WriterChapter() + "abc");
  SaveWithHotKey();
  EXPECT_TRUE(Holds("书籍\\甲\\一.txt", Shown()));
  EXPECT_EQ(program.Quit(), 0u);
}

// With a message box up, the keys typed before Ctrl+S are the box's: Esc still closes it.
TEST_F(Desk, CtrlSLeavesTheKeysOfAMessageBoxToIt) {
  AddWritersBook(program);
  program.Start();
  Click(program.Control(kTargetEdit));
  Type(std::to_string(WriterChapterCount()));
  program.OpenChapter(0);
  TypeAtEnd("完");
  const HWND box = program.WaitForBox("今日已达标！请注意休息！");
  std::vector<INPUT> keys;
  for (const auto& [key, flags] :
       std::initializer_list<std::pair<WORD, DWORD>>{{VK_ESCAPE, 0},
                                                     {VK_ESCAPE, KEYEVENTF_KEYUP},
                                                     {VK_CONTROL, 0},
                                                     {'S', 0},
                                                     {'S', KEYEVENTF_KEYUP},
                                                     {VK_CONTROL, KEYEVENTF_KEYUP}}) {
    keys.push_back({.type = INPUT_KEYBOARD, .ki = {.wVk = key, .dwFlags = flags}});
  }
  {
    // All of them wait in the queue when the program looks again, as when it is busy.
    const platform::OwnedHandle thread(OpenThread(
        THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(program.Main(), nullptr)));
    ASSERT_NE(SuspendThread(thread.Get()), static_cast<DWORD>(-1));
    const UINT sent = SendInput(keys.size(), keys.data(), sizeof(INPUT));
    Pump(200);
    ResumeThread(thread.Get());
    ASSERT_EQ(sent, keys.size());
  }
  EXPECT_TRUE(Holds("书籍\\甲\\一.txt", WriterChapter() + "完"));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); })) << "the box lost its Esc";
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Desk, AFailedSaveIsToldAndTheTextStaysUntilTheWriterLetsItGo) {
  const std::string second = WriterLines(100, 120);
  program.AddBook("甲", {{"一", WriterChapter()}, {"二", second}});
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
    EXPECT_TRUE(Shown() == WriterChapter() + "新");
  }
  EXPECT_TRUE(Read("书籍\\甲\\一.txt") == WriterChapter());
  program.OpenChapter(1);
  EXPECT_TRUE(Shown() == second);
  EXPECT_TRUE(Read("书籍\\甲\\一.txt") == WriterChapter() + "新");
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_TRUE(Read("书籍\\甲\\二.txt") == second);
}

TEST_F(Desk, FilesThatWentAreWrittenBackOrTheirLossIsTold) {
  program.AddBook("甲", {{"一", WriterChapter()}});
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
  EXPECT_TRUE(Read("书籍\\甲\\一.txt") == WriterChapter());
  EXPECT_EQ(Read("配置\\情节\\一情节.txt"), "");
  EXPECT_EQ(Read("配置\\便签\\一便签.txt"), "");

  removeFolders();
  program.Folder().Write("书籍\\甲", "a file where the book's folder was");
  SaveWithHotKey();
  program.Answer(kNotSaved);
  PostMessageW(program.Main(), WM_CLOSE, 0, 0);
  program.Answer(kTrayQuestion, IDCANCEL);
  program.Answer(kNotSaved, IDCANCEL);  // the writer keeps the text
  EXPECT_TRUE(Shown() == WriterChapter());

  // The tree files too, unchanged as the tree is.
  ASSERT_TRUE(platform::RemoveFile(files.Book("甲")));
  ASSERT_TRUE(platform::RemoveFile(files.InSettings("a1.ini")));
  program.Folder().Write("配置\\a1.ini\\in the way", "");
  SaveWithHotKey();
  program.Answer(kNotSaved);
  EXPECT_TRUE(Read("书籍\\甲\\一.txt") == WriterChapter());
  ASSERT_TRUE(platform::RemoveFolderTree(files.InSettings("a1.ini")));
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_EQ(Read("配置\\a1.ini"), "[章节]\r\n0=甲^^-1\r\n1=一^甲^0\r\n[次数]\r\n次数1=3\r\n");
}

TEST_F(Desk, AChapterThatCannotBeReadIsNotOpenedNorWrittenOver) {
  const std::string second = WriterLines(100, 120);
  program.AddBook("甲", {{"一", WriterChapter()}, {"二", second}});
  program.Start();
  program.OpenChapter(0);
  TypeAtEnd("新");
  {
    const auto lock = program.Folder().Lock("书籍\\甲\\二.txt");
    program.OpenChapter(1);
    program.Answer("无法读取文件");
  }
  EXPECT_TRUE(Shown() == WriterChapter() + "新");
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_TRUE(Read("书籍\\甲\\二.txt") == second);
  EXPECT_TRUE(Read("书籍\\甲\\一.txt") == WriterChapter() + "新");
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
  AddWritersBook(program);
  program.Start();
  program.OpenChapter(0);
  TypeAtEnd("新");
  PostMessageW(program.Main(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
  program.WaitForBox(kTrayQuestion);
  EXPECT_TRUE(Read("书籍\\甲\\一.txt") == WriterChapter() + "新");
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

// The longest chapter name taken leaves room for the files that saving writes beside the three:
// the temporary file, and the backups of bytes that the editors cannot show.
TEST_F(Desk, ANameTooLongForItsFilesIsRefusedAndTheLongestTakenSavesItsFiles) {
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
  program.NewItem(0, TreeMenu::NewChapter, repeat(77) + "长");
  program.Answer("太长");
  EXPECT_EQ(program.TreeItemCount(), 1);
  Click(program.Control(kBookTree), program.TreeRow(0));
  program.NewItem(0, TreeMenu::NewChapter, repeat(77));
  ASSERT_EQ(program.TreeItemCount(), 2);

  const std::string name = repeat(77);
  const std::string files[] = {"书籍\\卷\\" + name + ".txt", "配置\\情节\\" + name + "情节.txt",
                               "配置\\便签\\" + name + "便签.txt"};
  const POINT editors[] = {kChapterEditor, kPlotEditor, kNoteEditor};
  // A zero byte is what the editors cannot show, so each save backs up what was there.
  for (const std::string& was : {"一\0二"s, "三\0四"s}) {
    for (const std::string& file : files) program.Folder().Write(file, was);
    program.OpenChapter(0);
    for (const POINT editor : editors) {
      Click(program.Control(editor));
      Press({VK_CONTROL, VK_END});
      Type("。改");
    }
    SaveWithHotKey();
  }
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    EXPECT_TRUE(Holds(file, "三 四。改"));
    EXPECT_EQ(Read(file + ".bak"), "一\0二"s);
    EXPECT_EQ(Read(file + ".2.bak"), "三\0四"s);
  }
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

// The writer's chapter holds letters of both cases: Email, OK.
TEST_F(Desk, LetterCaseAppliesToWhatIsTypedInTheChapterAndNeverToWhatIsLoaded) {
  AddWritersBook(program);
  program.Start();
  Click(program.Control(kCaseCombo));
  Press({VK_DOWN});
  Press({VK_DOWN});
  Press({VK_RETURN});
  program.Settle();
  program.OpenChapter(0);
  EXPECT_TRUE(Shown() == WriterChapter());
  TypeAtEnd("ab");
  EXPECT_TRUE(Shown() == WriterChapter() + "AB");
  Click(program.Control(kNoteEditor));
  Press({VK_CONTROL, VK_END});
  Type("ab");
  program.Settle();
  // The notes keep their case.
  EXPECT_TRUE(platform::TextOf(program.Control(kNoteEditor)) == WriterLines(60, 30) + "ab");
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_TRUE(Read("书籍\\甲\\一.txt") == WriterChapter() + "AB");
  EXPECT_TRUE(platform::Contains(Read("配置\\color.ini"), "大小写=2"));

  // The next start shows the choice and acts on it.
  program.Start();
  EXPECT_EQ(platform::TextOf(program.Control(kCaseCombo)), "小写→大写");
  program.OpenChapter(0);
  TypeAtEnd("cd");
  EXPECT_TRUE(Shown() == WriterChapter() + "ABCD");
  // And the other way round.
  Click(program.Control(kCaseCombo));
  Press({VK_UP});
  Press({VK_RETURN});
  program.Settle();
  TypeAtEnd("EF");
  EXPECT_TRUE(Shown() == WriterChapter() + "ABCDef");
  EXPECT_EQ(program.Quit(), 0u);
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

// The chapter's short opening line shows where its lines stand.
TEST_F(Desk, TheChapterShowsItsAlignmentFromTheComboAndAtTheNextStart) {
  AddWritersBook(program);
  program.Start();
  program.OpenChapter(0);
  const Gaps left = FirstLineGaps(Editor());
  EXPECT_LT(left.left, 8);
  // The skin's frame, and the blank fifth line, where only the background shows through.
  ASSERT_TRUE(WriterLines(4, 1).empty());
  const int blank = PointOfCharacter(Editor(), platform::ToWide(WriterLines(0, 4)).size() + 2).y;
  const std::vector<POINT> bare = {{0, 120},    {1, 120},     {300, 0},    {300, 1},
                                   {20, blank}, {320, blank}, {620, blank}};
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
  EXPECT_EQ(platform::TextOf(program.Control(kCountLabel)), CountText(WriterChapterCount() + 1));
  SaveWithHotKey();
  EXPECT_TRUE(Holds("书籍\\甲\\一.txt", WriterChapter() + "丙"));
  // A word on a line far below what the editor shows.
  std::string replaced = WriterChapter() + "丙";
  replaced.replace(replaced.find(MarkerOfLine(250)), MarkerOfLine(250).size(), "戊己");
  ReplaceAll(MarkerOfLine(250), "戊己");
  EXPECT_TRUE(Shown() == replaced);

  ChooseAlignment(1);
  const Gaps right = FirstLineGaps(Editor());
  EXPECT_GT(right.left, 400);
  EXPECT_LT(right.right, 8);
  SaveScreenshot("align_right", program.Main());
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_TRUE(platform::Contains(Read("配置\\color.ini"), "对齐=2"));
  EXPECT_TRUE(Read("书籍\\甲\\一.txt") == replaced);

  program.Start();
  program.OpenChapter(0);
  EXPECT_EQ(FirstLineGaps(Editor()).left, right.left);
  SaveScreenshot("align_right_at_the_next_start", program.Main());
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Desk, ChangingTheAlignmentKeepsWhatTheEditorShowsAndLeaksNothing) {
  const std::string& text = WriterChapter();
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
  EXPECT_TRUE(Shown() == text);
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_TRUE(Read("书籍\\甲\\一.txt") == text);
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
  program.AddBook("甲", {{"一", WriterChapter()}, {"二", "三四五\r\n" + WriterChapter()}});
  program.Start();
  Click(program.Control(kTargetEdit));
  Type(std::to_string(WriterChapterCount()));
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
  EXPECT_EQ(platform::TextOf(program.Control(kRemainingEdit)), "还差-5字");

  SetWindowTextA(program.Control(kTargetEdit), "99999999999999999999");
  TypeAtEnd("八");
  const long long below = 99'999'999'999LL - 6 - WriterChapterCount();  // the lower digits
  EXPECT_EQ(platform::TextOf(program.Control(kRemainingEdit)),
            "还差999999999" + std::to_string(below) + "字");
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Desk, ADoubleClickSelectsToTheEndAndClearingCanBeUndoneAndWaitsForTheNextSave) {
  AddWritersBook(program);
  program.Start();
  program.OpenChapter(0);
  // On the word Email, in the middle of the fourth line: the selection runs from that word's
  // start, past every line below it, to the end of the chapter.
  const std::wstring chapter = platform::ToWide(WriterChapter());
  const std::size_t lineStart = platform::ToWide(WriterLines(0, 3)).size() + 2;
  const std::size_t word = chapter.find(L"Email");
  ASSERT_EQ(chapter.find(L'\n', lineStart), chapter.find(L'\n', word)) << "on the fourth line";
  DoubleClick(Editor(), PointOfCharacter(Editor(), word + 2));
  program.Settle();
  const auto [start, end] = SelectionOf(Editor());
  EXPECT_GE(start, lineStart);
  EXPECT_LE(start, word);
  EXPECT_EQ(end, chapter.size());

  Click(program.Control(kClearButton));
  program.Settle();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(platform::TextOf(program.Control(kCountLabel)), CountText(0));
  EXPECT_TRUE(Read("书籍\\甲\\一.txt") == WriterChapter());
  SaveWithHotKey();
  EXPECT_TRUE(Holds("书籍\\甲\\一.txt", ""));

  Click(Editor());
  Press({VK_CONTROL, 'Z'});
  program.Settle();
  EXPECT_TRUE(Shown() == WriterChapter());
  EXPECT_EQ(platform::TextOf(program.Control(kCountLabel)), CountText(WriterChapterCount()));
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
  const auto editorsShown = [&] {
    return std::array{Editor(), program.Control(kPlotEditor), program.Control(kNoteEditor)};
  };
  std::array editors = editorsShown();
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
  const std::array<Ink, 3> plain = seen;

  Click(program.Control(kBoldTool));
  EXPECT_TRUE(showAll([](const Ink& now, const Ink& before) {
    // Thicker strokes, of a letter that the thickening makes at most a pixel or two taller.
    return now.height <= before.height + 2 && now.pixels > before.pixels * 3 / 2;
  })) << "bold";
  Click(program.Control(kItalicTool));
  EXPECT_TRUE(showAll([](const Ink& now, const Ink&) { return now.lean > 3; })) << "italic";
  SaveScreenshot("desk_bold_italic", program.Main());
  EXPECT_EQ(program.Quit(), 0u);
  const std::string settings = Read("配置\\color.ini");
  for (const char* entry : {"大小=2", "加粗=1", "倾斜=1"}) {
    EXPECT_TRUE(platform::Contains(settings, entry)) << entry;
  }

  // The next start keeps the size, and starts plain whatever the file holds of bold and italic.
  program.Start();
  EXPECT_EQ(platform::TextOf(program.Control(kSizeCombo)), "一号");
  program.OpenChapter(0);
  editors = editorsShown();
  seen = plain;
  EXPECT_TRUE(showAll([](const Ink& now, const Ink& before) {
    return std::abs(now.height - before.height) <= 2 && now.pixels < before.pixels * 5 / 4 &&
           std::abs(now.lean) < 1.5;
  })) << "the size, plain, at the next start";
  EXPECT_EQ(program.Quit(), 0u);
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
  AddWritersBook(program);
  program.Start();
  program.OpenChapter(0);
  TypeAtEnd("新");
  // Beside the program's window, not over it. While the window manager was placing a new window's
  // frame, Wine was seen to put the program's window above it, whatever the screen showed, and to
  // keep it there: a click would go to the program.
  const RECT desk = platform::WindowRectOf(program.Main());
  const HWND other = CreateWindowExW(0, L"Edit", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, desk.top,
                                     desk.left, 200, nullptr, nullptr, nullptr, nullptr);
  // The window manager puts a new window on the screen a while after it is made; a person clicks
  // it when it is there.
  ASSERT_TRUE(WaitUntil([&] { return ShowsEmptyEdit(other); }));
  Click(other);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == other; }));
  SaveWithHotKey();
  EXPECT_TRUE(Holds("书籍\\甲\\一.txt", WriterChapter() + "新"));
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
