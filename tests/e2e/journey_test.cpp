// A writer's first day with the program, from the first start to the next morning's, through every
// window, button and menu, with the mouse and the keyboard only. A screenshot marks each step.
#include <algorithm>

#include <gtest/gtest.h>

#include "app/shell/top_windows.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tests/e2e/program.h"
#include "tests/skin/windows/frame_fixture.h"
#include "tests/support/skin_fixture.h"

namespace test {
namespace {

using platform::ClassNameOf;
using platform::Contains;
using platform::TextOf;

// In the find window, the info window, the template editor and the look-up window.
constexpr POINT kFindBox{96, 31}, kReplaceBox{96, 69}, kFindNext{336, 31}, kReplace{336, 68},
    kReplaceAll{336, 105}, kFindCancel{336, 144}, kExactCase{25, 142}, kUpwards{144, 131};
constexpr POINT kNameBox{272, 56}, kInsertButton{448, 48}, kContentBox{232, 96}, kNameList{560, 48},
    kNamesButton{592, 344}, kOutlookBar{8, 40}, kSaveCardButton{424, 411};
constexpr POINT kTemplateBox{8, 32}, kTemplateOk{248, 232};
constexpr POINT kAddressBox{59, 40}, kHistoryButton{677, 38}, kPage{0, 64};
// The colour dialog's boxes for red, green and blue.
constexpr int kRedBox = 706, kGreenBox = 707, kBlueBox = 708;

constexpr char kBook[] = "长夜";
constexpr char kChapter[] = "书籍\\长夜\\第一章.txt";
constexpr char kText[] = "第一章　夜行\r\n雪落无声，他提灯走过长街。";
constexpr char kPlot[] = "主角夜行，遇见故人。";
constexpr char kNote[] = "灯要写成青色。";

class Journey : public testing::Test {
 protected:
  HWND Editor() const { return program.Control(kChapterEditor); }
  std::string Read(const std::string& file) const { return program.Folder().Read(file); }
  void Look(std::string_view step, HWND window = nullptr) const {
    program.SettleAndPaint();
    SaveScreenshot(step, window);
  }
  // Clicks in a box, empties it and types there.
  void TypeInto(HWND edit, std::string_view text) const {
    Click(edit);
    Press({VK_CONTROL, 'A'});
    Press({VK_DELETE});
    Type(text);
    program.Settle();
  }
  // Picks an item of a closed combo box with the keyboard, as far down as `steps` from where it is.
  void ChooseInCombo(POINT combo, int steps) const {
    Click(program.Control(combo));
    for (int step = 0; step < steps; ++step) Press({VK_DOWN});
    Press({VK_RETURN});
    program.Settle();
  }
  HWND Popup() const {
    return program.WaitForWindow([](HWND window) { return ClassNameOf(window) == "#32768"; });
  }
  // Clicks the item of an open menu by its position from the top.
  void ClickInMenu(int item, int items) const {
    const HWND menu = Popup();
    const RECT rect = platform::ClientRectOf(menu);
    Click(menu, {rect.right / 2, rect.bottom * (2 * item + 1) / (2 * items)});
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(menu); }));
    program.Settle();
  }
  void CloseByTitleButton(HWND window, int position, bool menuButton) const {
    Click(window, TitleButton(window, position, menuButton));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(window); }));
    program.Settle();
  }

  // The cards of the folder that stands open in the info window.
  static HWND OpenListOf(HWND info) {
    for (HWND child = GetWindow(ControlAt(info, kOutlookBar), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
      if (IsWindowVisible(child)) return child;
    }
    ADD_FAILURE() << "no list is shown";
    return nullptr;
  }
  // The top-level windows of other programs.
  std::vector<HWND> OthersWindows() const {
    const DWORD ours = GetProcessId(program.Process());
    std::vector<HWND> windows;
    for (const app::TopWindow& top : app::ListTopWindows()) {
      if (top.processId != ours && top.processId != GetCurrentProcessId() &&
          IsWindowVisible(top.window)) {
        windows.push_back(top.window);
      }
    }
    return windows;
  }
  // A window that another program shows, and that was not there `before`.
  HWND NewWindowOfAnotherProgram(const std::vector<HWND>& before) const {
    HWND found = nullptr;
    EXPECT_TRUE(WaitUntil([&] {
      for (const HWND window : OthersWindows()) {
        if (std::ranges::find(before, window) == before.end()) found = window;
      }
      return found != nullptr;
    }));
    return found;
  }

  Program program;
};

TEST_F(Journey, AWritersFirstDay) {
  // The first start asks whether to open the help, and opens it.
  ASSERT_TRUE(platform::RemoveFile(program.Folder().PathOf("配置\\color.ini")));
  program.Launch();
  const HWND question = program.WaitForBox("第一次启动是否打开帮助？");
  Look("01_first_run_question", question);
  program.Answer("第一次启动是否打开帮助？");
  program.WaitForMainWindow();
  const HWND main = program.Main();
  HWND help = program.WaitForWindow(783, 561);
  Look("02_help", help);
  Click(help);
  Press({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(help); }));
  Look("03_empty_library", main);

  // A book and two chapters, made with the tree's menu.
  const HWND tree = program.Control(kBookTree);
  program.NewItem(0, TreeMenu::NewBook, kBook);
  Click(tree, program.TreeRow(0));
  program.NewItem(0, TreeMenu::NewChapter, "第一章");
  Click(tree, program.TreeRow(1));
  program.NewItem(1, TreeMenu::NewChapter, "第二章");
  EXPECT_EQ(program.TreeItemCount(), 3);
  Look("04_book_and_chapters", main);

  // The first chapter, with its outline and its note.
  program.OpenChapter(0);
  EXPECT_TRUE(Contains(TextOf(main), kChapter));
  EXPECT_TRUE(IsWindowEnabled(Editor()));
  Click(Editor());
  Type("第一章　夜行");
  Press({VK_RETURN});
  Type("雪落无声，他提灯走过长街。");
  TypeInto(program.Control(kPlotEditor), kPlot);
  TypeInto(program.Control(kNoteEditor), kNote);
  EXPECT_EQ(TextOf(Editor()), kText);
  EXPECT_EQ(TextOf(program.Control(kCountLabel)), "当前字数： 16 字(不包括符号)");
  Look("05_first_chapter_written", main);

  // The day's target: met, it is celebrated.
  // The box comes with the last character, so that no key goes to it.
  TypeInto(program.Control(kTargetEdit), "27");
  Click(Editor());
  Press({VK_CONTROL, VK_END});
  Type("灯光昏黄，照见门前一株老梅");
  program.WaitForBox("今日已达标！请注意休息！");
  Look("06_target_met");
  program.Answer("今日已达标！请注意休息！");
  EXPECT_TRUE(Contains(TextOf(program.Control(kRemainingEdit)), "还差-"));

  // Ctrl+S saves the chapter, its outline and its note.
  Press({VK_CONTROL, 'S'});
  const std::string text = kText + std::string("灯光昏黄，照见门前一株老梅");
  // One file after another: the chapter's is written first.
  EXPECT_TRUE(WaitUntil([&] { return Read(kChapter) == text; }));
  EXPECT_TRUE(WaitUntil([&] { return Read("配置\\情节\\第一章情节.txt") == kPlot; }));
  EXPECT_TRUE(WaitUntil([&] { return Read("配置\\便签\\第一章便签.txt") == kNote; }));

  // The format bar: face, size, alignment, case, bold and italic.
  ChooseInCombo(kSizeCombo, 3);
  const std::string size = TextOf(program.Control(kSizeCombo));
  EXPECT_NE(size, "9");
  ChooseInCombo(kAlignCombo, 1);
  EXPECT_EQ(TextOf(program.Control(kAlignCombo)), "居中对齐");
  ChooseInCombo(kFaceCombo, 1);
  const std::string face = TextOf(program.Control(kFaceCombo));
  ChooseInCombo(kCaseCombo, 2);
  EXPECT_EQ(TextOf(program.Control(kCaseCombo)), "小写→大写");
  Click(Editor());
  Press({VK_CONTROL, VK_END});
  Type("abc");
  program.Settle();
  EXPECT_TRUE(TextOf(Editor()).ends_with("ABC"));
  Click(program.Control(kCaseCombo));
  Press({VK_UP});
  Press({VK_UP});
  Press({VK_RETURN});
  program.Settle();
  EXPECT_EQ(TextOf(program.Control(kCaseCombo)), "无");
  Click(program.Control(kBoldTool));
  Click(program.Control(kItalicTool));
  Look("07_format_bar", main);
  Click(program.Control(kBoldTool));
  Click(program.Control(kItalicTool));
  program.Settle();

  // Find and replace in the chapter.
  Click(Editor());
  Press({VK_CONTROL, VK_HOME});
  Click(program.Control(kFindButton));
  const HWND find = program.WaitForWindow(452, 184);
  Click(ControlAt(find, kFindBox));
  Type("长街");
  Click(ControlAt(find, kReplaceBox));
  Type("石桥");
  Click(ControlAt(find, kFindNext));
  program.Settle();
  Look("08_find", find);
  Click(ControlAt(find, kReplace));
  program.Settle();
  EXPECT_TRUE(Contains(TextOf(Editor()), "走过石桥"));
  Look("09_replaced");
  const std::string replaced = TextOf(Editor());
  Click(ControlAt(find, kExactCase));
  Click(ControlAt(find, kUpwards));
  Click(ControlAt(find, kReplaceAll));  // nothing more to replace
  program.Settle();
  EXPECT_EQ(TextOf(Editor()), replaced);
  Click(ControlAt(find, kFindCancel));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(find); }));

  // The info window: a card of a person, changed and saved, a template, and the names.
  Click(program.Control(kInfoButton));
  const HWND info = program.WaitForWindow(714, 515);
  TypeInto(ControlAt(info, kNameBox), "沈青");
  TypeInto(ControlAt(info, kContentBox), "提灯的人");
  Click(ControlAt(info, kInsertButton));
  program.Settle();
  const HWND persons = OpenListOf(info);
  ASSERT_EQ(SendMessageW(persons, LB_GETCOUNT, 0, 0), 1);
  Click(persons, {20, 8});
  program.Settle();
  EXPECT_EQ(TextOf(ControlAt(info, kContentBox)), "提灯的人");
  TypeInto(ControlAt(info, kContentBox), "提青灯的人");
  Click(ControlAt(info, kSaveCardButton));
  program.Settle();
  Click(ControlAt(info, kNamesButton));
  program.Settle();
  EXPECT_EQ(SendMessageW(ControlAt(info, kNameList), LB_GETCOUNT, 0, 0), 100);
  Look("10_info_window", info);

  Click(info, {18, GetSystemMetrics(SM_CYMENU) / 2});  // the menu bar's only menu
  ClickInMenu(0, 4);
  const HWND templates = program.WaitForWindow(357, 280);
  Click(ControlAt(templates, kTemplateBox));
  Type("外貌：");
  Look("11_template_editor", templates);
  Click(ControlAt(templates, kTemplateOk));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(templates); }));
  Click(info, {18, GetSystemMetrics(SM_CYMENU) / 2});
  ClickInMenu(1, 4);  // the persons' template
  program.Answer("是否保存在应用格式！", IDCANCEL);
  EXPECT_EQ(TextOf(ControlAt(info, kContentBox)), "外貌：");
  Click(ControlAt(info, kOutlookBar), {40, 416 - 2 * 26 + 13});  // the second folder
  Look("12_info_items", info);
  CloseByTitleButton(info, 2, true);

  // The look-up browser.
  Click(program.Control(kLookupButton));
  const HWND lookup = program.WaitForWindow(757, 414);
  Click(ControlAt(lookup, kAddressBox), {20, 10});
  Press({VK_CONTROL, 'A'});
  Type("http://127.0.0.1:9/梅");
  Press({VK_RETURN});
  Click(ControlAt(lookup, kHistoryButton));
  const HWND history = ControlAt(lookup, {59, 61});
  EXPECT_TRUE(WaitUntil([&] { return platform::Height(platform::WindowRectOf(history)) == 120; }));
  Look("13_lookup", lookup);
  Click(ControlAt(lookup, kPage));
  EXPECT_TRUE(WaitUntil([&] { return platform::Height(platform::WindowRectOf(history)) == 0; }));
  CloseByTitleButton(lookup, 3, false);

  // The second chapter: written, then cleared, which keeps the file until the next save.
  program.OpenChapter(1);
  Click(Editor());
  Type("草稿");
  Click(program.Control(kClearButton));
  program.Settle();
  EXPECT_EQ(TextOf(Editor()), "");
  Look("14_cleared", main);

  // Auto-save counts down and saves what is typed.
  Click(Editor());
  Type("次日清晨");
  Click(program.Control(kAutoSaveStart));
  EXPECT_TRUE(WaitForText(program.Control(kCountdownLabel), "还有4秒保存"));
  Look("15_auto_save", main);
  EXPECT_TRUE(WaitUntil([&] { return Read("书籍\\长夜\\第二章.txt") == "次日清晨"; }));
  Click(program.Control(kAutoSaveStop));
  program.Settle();

  // The tree's other items: import (declined), search, delete and delete with the files.
  program.ChooseInTreeMenu(2, TreeMenu::Import);
  const HWND browse = program.WaitForBox("请选择文件夹");
  Look("16_import", browse);
  Click(GetDlgItem(browse, IDCANCEL));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(browse); }));
  Click(tree, program.TreeRow(2));
  program.NewItem(2, TreeMenu::NewChapter, "废稿");
  Click(tree, program.TreeRow(3));
  program.NewItem(3, TreeMenu::NewChapter, "残页");
  EXPECT_EQ(program.TreeItemCount(), 5);
  TypeInto(program.Control(kTreeSearch), "废稿");
  Press({VK_RETURN});
  program.Settle();
  Look("17_tree_search", main);
  program.ChooseInTreeMenu(3, TreeMenu::Delete);
  program.Answer("确定删除？");
  EXPECT_EQ(program.TreeItemCount(), 4);
  EXPECT_TRUE(program.Folder().Has("书籍\\长夜\\废稿.txt"));
  program.ChooseInTreeMenu(3, TreeMenu::DeleteSource);
  program.Answer("是否删除源文件？");
  EXPECT_EQ(program.TreeItemCount(), 3);
  EXPECT_FALSE(program.Folder().Has("书籍\\长夜\\残页.txt"));
  const std::vector<HWND> before = OthersWindows();
  program.ChooseInTreeMenu(1, TreeMenu::OpenLocation);
  const HWND explorer = NewWindowOfAnotherProgram(before);
  Look("18_open_location");
  PostMessageW(explorer, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(explorer); }));

  // The main window's own menu: save, about and help.
  Click(main, TitleButton(main, 1, true));
  ClickInMenu(1, 3);
  Look("19_about", program.WaitForBox("陪你写长篇的小说写作助手"));
  program.Answer("陪你写长篇的小说写作助手");
  Click(main, TitleButton(main, 1, true));
  ClickInMenu(2, 3);
  help = program.WaitForWindow(783, 561);
  Click(help);
  Press({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(help); }));
  Click(main, TitleButton(main, 1, true));
  ClickInMenu(0, 3);

  // A colour of the writer's choosing, then a picture of their own.
  Click(program.Control(kSkinColorPicker));
  const HWND colours = program.WaitForWindow(
      [](HWND window) { return ClassNameOf(window) == "#32770" && GetDlgItem(window, kRedBox); });
  ASSERT_TRUE(colours);
  TypeInto(GetDlgItem(colours, kRedBox), "40");
  TypeInto(GetDlgItem(colours, kGreenBox), "90");
  TypeInto(GetDlgItem(colours, kBlueBox), "160");
  Look("20_colour_dialog", colours);
  Click(GetDlgItem(colours, IDOK));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(colours); }));
  const int height = platform::ClientRectOf(main).bottom;
  EXPECT_TRUE(Shows(main, {0, height / 2}, Blend(RGB(40, 90, 160), RGB(0, 0, 0), 180)));
  Look("21_colour_theme", main);

  const ScratchFolder pictures;
  pictures.Write("晨光.bmp", platform::AsText(StripedPicture(950, 593, {RGB(90, 130, 110)})));
  program.Drop(program.Control(kBackgroundPanel), {pictures.PathOf("晨光.bmp")});
  EXPECT_TRUE(program.Folder().Has("配置\\beijing.jpg"));
  Look("22_picture_theme", main);

  // To the tray and back, by a double click and by the tray's menu.
  Click(main, TitleButton(main, 3, true));
  program.Answer("是否缩小至托盘");
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));
  Look("23_in_the_tray");
  program.SendTrayClick(WM_LBUTTONDBLCLK);
  program.WaitUntilShown(main);
  Click(main, TitleButton(main, 3, true));
  program.Answer("是否缩小至托盘");
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(main); }));
  program.ChooseInTrayMenu(TrayMenu::ShowWindow);
  program.WaitUntilShown(main);
  Look("24_back_from_the_tray", main);

  // Closing and declining the tray ends the program, with everything saved.
  Click(main, TitleButton(main, 3, true));
  program.Answer("是否缩小至托盘", IDCANCEL);
  EXPECT_EQ(program.WaitForExit(), 0u);
  EXPECT_TRUE(Contains(Read(kChapter), "走过石桥"));

  // The next start asks nothing and shows the book, the words and the look as they were left.
  program.Start();
  EXPECT_FALSE(program.FindWindowOfClass("#32770"));
  EXPECT_EQ(program.TreeItemCount(), 3);
  program.OpenChapter(0);
  EXPECT_TRUE(Contains(TextOf(Editor()), "走过石桥"));
  EXPECT_EQ(TextOf(program.Control(kPlotEditor)), kPlot);
  EXPECT_EQ(TextOf(program.Control(kNoteEditor)), kNote);
  EXPECT_EQ(TextOf(program.Control(kSizeCombo)), size);
  EXPECT_EQ(TextOf(program.Control(kFaceCombo)), face);
  EXPECT_EQ(TextOf(program.Control(kAlignCombo)), "居中对齐");
  Look("25_next_start", program.Main());

  // Sent to the tray by the close button, it ends from the tray's menu with the last words saved.
  Click(Editor());
  Press({VK_CONTROL, VK_END});
  Type("次晨");
  Click(program.Main(), TitleButton(program.Main(), 3, true));
  program.Answer("是否缩小至托盘");
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(program.Main()); }));
  program.ChooseInTrayMenu(TrayMenu::Exit);
  EXPECT_EQ(program.WaitForExit(), 0u);
  EXPECT_TRUE(Read(kChapter).ends_with("次晨"));
}

}  // namespace
}  // namespace test
