/*
 * Drives the running program with mouse and keyboard as a writer would, then reads its windows,
 * its files and the clipboard to see what came of it. Windows are recognized by their outer size
 * and controls by the place of their corner, so a change of layout must be followed here. One
 * fixture covers the cards and their templates in the info window, the other the search through a
 * long chapter. Input is followed by a wait, for the program to settle or for a window, text or
 * answer, before results are read.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "app/cards/card_cipher.h"
#include "app/cards/card_files.h"
#include "platform/handle.h"
#include "platform/ini_file.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tests/e2e/program.h"
#include "tests/support/writer_chapter.h"

namespace test {
namespace {

using platform::TextOf;

// In the info window, by the top-left corner in its client area.
constexpr POINT kOutlookBar{8, 40}, kNameBox{272, 56}, kInsertButton{448, 48}, kContentBox{232, 96},
    kSaveCardButton{424, 411}, kNameList{560, 48}, kNamesButton{592, 344}, kSurnameBox{616, 408};
// In the template editor, and in the find window.
constexpr POINT kTemplateBox{8, 32}, kTemplateOk{248, 232};
constexpr POINT kFindBox{96, 31}, kReplaceBox{96, 69}, kFindNext{336, 31}, kReplace{336, 68},
    kReplaceAll{336, 105}, kExactCase{25, 142}, kUpwards{144, 131}, kDownwards{224, 131};

// Asked whenever a template is applied. IDOK saves the card first; IDCANCEL only declines the
// saving, and the template is still applied.
constexpr char kAskToSave[] = "是否保存在应用格式！";

// The index must exist: LB_ERR as a length would make the string's constructor throw, so callers
// assert the count first. LB_GETTEXTLEN may report more than the text has, hence the second sizing
// by what LB_GETTEXT really copied. Its closing zero falls on the string's own terminator.
std::string ItemText(HWND list, int index) {
  std::wstring text(SendMessageW(list, LB_GETTEXTLEN, index, 0), L'\0');
  text.resize(SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data())));
  return platform::FromWide(text);
}

int ItemCount(HWND list) { return static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)); }

// Tells whether a second window of a kind was opened: the info window measures 714 by 515, the
// find window 452 by 184.
int WindowsSized(const Program& program, int width, int height) {
  return static_cast<int>(std::ranges::count_if(program.Windows(), [&](HWND window) {
    const RECT rect = platform::WindowRectOf(window);
    return platform::Width(rect) == width && platform::Height(rect) == height;
  }));
}

// The data stays the clipboard's property, so it is copied before the clipboard is closed and not
// freed. A clipboard that cannot be opened gives a text of its own, to tell it from an empty one.
std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return "(busy)";
  if (const HANDLE data = GetClipboardData(CF_TEXT)) {
    text = static_cast<const char*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// Types each line break as the Enter key.
void Replace(HWND edit, std::string_view text) {
  Click(edit);
  Press({VK_CONTROL, 'A'});
  Press({VK_DELETE});
  const std::vector<std::string_view> lines = platform::Split(text, "\r\n");
  for (bool first = true; const std::string_view line : lines) {
    // The exchange yields true once, so Enter goes before every line but the first: two lines take
    // one Enter.
    if (!std::exchange(first, false)) Press({VK_RETURN});
    Type(line);
  }
}

// Starts the program in its constructor. `info` must be set before the helpers that look into the
// info window are used, and `openFolder` must agree with the folder the program shows.
class Cards : public testing::Test {
 protected:
  Cards() { program.Start(); }

  HWND OpenInfoWindow() {
    Click(program.Control(kInfoButton));
    info = program.WaitForWindow(714, 515);
    return info;
  }
  HWND In(POINT corner) const { return ControlAt(info, corner); }
  // The list of the folder that stands open.
  HWND OpenList() const {
    // The bar holds a list for each folder as a child window, and the one in use is told by its
    // being visible.
    for (HWND child = GetWindow(In(kOutlookBar), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
      if (IsWindowVisible(child)) return child;
    }
    ADD_FAILURE() << "no list is shown";
    return nullptr;
  }
  // The headers up to the open folder's stand at the top of the bar, the others at its bottom.
  void OpenFolder(int folder) {
    constexpr int kHeader = 26, kBarHeight = 416, kFolders = 3;
    // With folder 0 open, folder 2 has its header at 416 - 26 = 390 and is clicked at 403. With
    // folder 2 open, folder 1 has its header at 26 and is clicked at 39.
    const int top =
        folder <= openFolder ? folder * kHeader : kBarHeight - (kFolders - folder) * kHeader;
    Click(In(kOutlookBar), {40, top + kHeader / 2});
    program.Settle();
    openFolder = folder;
  }
  // Does not check that the card was taken, so that a test can also use it for an insertion that
  // must fail.
  void InsertCard(std::string_view name, std::string_view content) const {
    Replace(In(kNameBox), name);
    Replace(In(kContentBox), content);
    Click(In(kInsertButton));
    program.Settle();
  }

  Program program;
  HWND info = nullptr;
  int openFolder = 0;
};

TEST_F(Cards, AnInsertedCardOutlivesAKilledProgram) {
  OpenInfoWindow();
  OpenFolder(1);
  InsertCard("宝剑,青锋", "长三尺,\r\n削铁如泥");
  ASSERT_EQ(ItemCount(OpenList()), 1);
  EXPECT_EQ(ItemText(OpenList(), 0), "宝剑,青锋");
  SaveScreenshot("info_window", info);
  // A second info window would write its cards over this one's.
  Click(program.Control(kInfoButton));
  program.Settle();
  EXPECT_EQ(WindowsSized(program, 714, 515), 1);

  // The program gets no chance to save on closing, so the card must have reached the file when it
  // was inserted.
  program.Kill();
  program.Start();
  // A new start shows the first folder again, and OpenFolder works out its click from this number.
  openFolder = 0;
  OpenInfoWindow();
  OpenFolder(1);
  ASSERT_EQ(ItemCount(OpenList()), 1);
  EXPECT_EQ(ItemText(OpenList(), 0), "宝剑");  // a name ends at its first comma
  Click(OpenList(), {20, 8});
  program.Settle();
  EXPECT_EQ(TextOf(In(kNameBox)), "宝剑");
  // Name and content are stored as one text joined by a comma. Reading splits it at the first one,
  // so the rest of the name moves to the front of the content.
  EXPECT_EQ(TextOf(In(kContentBox)), "青锋,长三尺,\r\n削铁如泥");
  OpenFolder(0);
  EXPECT_EQ(ItemCount(OpenList()), 0);
}

TEST_F(Cards, EachListedCardKeepsItsKeyAcrossAGap) {
  const auto value = [](const char* text) { return app::EncryptToHex(text); };
  // Key 1 is empty, so the second row of the list belongs to key 2. The count of 3 is the next key
  // to give out. The file must be there before the info window opens and lists its cards.
  program.Folder().Write("配置\\人物配置.ini", "[人物]\r\n0=" + value("甲,一") + "\r\n1=\r\n2=" +
                                                   value("丙,三") + "\r\n[次数]\r\n次数1=3\r\n");
  OpenInfoWindow();
  const HWND list = OpenList();
  ASSERT_EQ(ItemCount(list), 2);
  const auto itemHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  // Half an item's height past the first row lands in the middle of the second.
  Click(list, {20, 4 + itemHeight + itemHeight / 2});
  program.Settle();
  EXPECT_EQ(TextOf(In(kContentBox)), "三");
  Replace(In(kContentBox), "三改");
  Click(In(kSaveCardButton));
  program.Settle();
  InsertCard("丁", "四");

  const platform::IniFile file(program.Folder().Read("配置\\人物配置.ini"));
  EXPECT_EQ(app::DecryptFromHex(file.Get("人物", "0")), "甲,一");
  EXPECT_EQ(file.Get("人物", "1"), "");
  // Saving by row number instead of by key would have written to key 1.
  EXPECT_EQ(app::DecryptFromHex(file.Get("人物", "2")), "丙,三改");
  EXPECT_EQ(app::DecryptFromHex(file.Get("人物", "3")), "丁,四");
  // The new card took key 3, and the count moved on to 4.
  EXPECT_EQ(file.Get("次数", "次数1"), "4");
}

TEST_F(Cards, ASavedCardShowsItsNewNameInTheList) {
  OpenInfoWindow();
  InsertCard("张三", "剑客");
  InsertCard("李四", "书生");
  const HWND list = OpenList();
  const auto itemHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  Click(list, {20, 4 + itemHeight / 2});
  program.Settle();
  ASSERT_EQ(TextOf(In(kNameBox)), "张三");
  Replace(In(kNameBox), "张三丰");
  Click(In(kSaveCardButton));
  program.Settle();
  // Saving a chosen card changes its row in place; a third row would mean that it had been added
  // as new.
  ASSERT_EQ(ItemCount(list), 2);
  EXPECT_EQ(ItemText(list, 0), "张三丰");
  EXPECT_EQ(ItemText(list, 1), "李四");
}

TEST_F(Cards, ACardThatCannotBeStoredIsNotListed) {
  program.Folder().Write("配置\\人物配置.ini", "[人物]\r\n0=70,E9,09,\r\n[次数]\r\n次数1=1\r\n");
  const std::string before = program.Folder().Read("配置\\人物配置.ini");
  {
    // Holds the file until the end of the block, where it is released so that the content can be
    // compared.
    const platform::OwnedHandle lock = program.Folder().Lock("配置\\人物配置.ini");
    Click(program.Control(kInfoButton));
    // The message comes before the window does, so OpenInfoWindow, which waits for the window
    // straight away, cannot be used here.
    program.Answer("无法读取文件");
    info = program.WaitForWindow(714, 515);
    InsertCard("张三", "剑客");
    program.Answer("无法读取文件");
    EXPECT_EQ(ItemCount(OpenList()), 0);
    // What was typed stays in the boxes, so the writer loses nothing by the failure.
    EXPECT_EQ(TextOf(In(kNameBox)), "张三");
    EXPECT_EQ(TextOf(In(kContentBox)), "剑客");
    PostMessageW(info, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(info); }));
  }
  // Neither the failed insertion nor the closing of the window may have touched the file.
  EXPECT_EQ(program.Folder().Read("配置\\人物配置.ini"), before);
}

TEST_F(Cards, ATemplateIsTypedAndAppliedWithItsShortcut) {
  OpenInfoWindow();
  Click(info, {18, GetSystemMetrics(SM_CYMENU) / 2});  // on the menu bar's only menu
  program.ChooseInOpenMenu(0);
  const HWND editor = program.WaitForWindow(357, 280);
  Click(ControlAt(editor, kTemplateBox));
  Type("姓名：");
  Press({VK_RETURN});
  Type("年龄：");
  SaveScreenshot("template_editor", editor);
  Click(ControlAt(editor, kTemplateOk));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));
  const platform::IniFile stored(program.Folder().Read("配置\\格式配置.ini"));
  EXPECT_EQ(app::DecryptFromHex(stored.Get("人物格式", "格式1")), "姓名：\r\n年龄：");

  Replace(In(kNameBox), "李四");
  Replace(In(kContentBox), "旧的内容");
  Press({VK_SHIFT, VK_F1});
  program.Answer(kAskToSave, IDCANCEL);
  // The template replaces the old content, while the name stays and no card is listed, since
  // saving was declined.
  EXPECT_EQ(TextOf(In(kContentBox)), "姓名：\r\n年龄：");
  EXPECT_EQ(TextOf(In(kNameBox)), "李四");
  EXPECT_EQ(ItemCount(OpenList()), 0);

  // Another group's template leaves the content alone, but the card is saved first when asked.
  OpenFolder(1);
  Replace(In(kContentBox), "别的内容");
  Press({VK_SHIFT, VK_F1});
  program.Answer(kAskToSave, IDOK);
  EXPECT_EQ(TextOf(In(kContentBox)), "别的内容");
  const platform::IniFile items(program.Folder().Read("配置\\道具配置.ini"));
  // No card of this folder was chosen, so the card goes under the key -1, which the list does not
  // show.
  EXPECT_EQ(app::DecryptFromHex(items.Get("道具", "-1")), "李四,别的内容");
  EXPECT_EQ(ItemCount(OpenList()), 0);

  // Asked for while one is open, the editor opens anew and empty; the first keeps its text.
  std::vector<HWND> editors;
  for (const std::string_view typed : {"甲", ""}) {
    Click(info, {18, GetSystemMetrics(SM_CYMENU) / 2});
    program.ChooseInOpenMenu(0);
    // Both editors have the same size, so those already known are passed over; otherwise the first
    // would be found again.
    editors.push_back(program.WaitForWindow([&](HWND window) {
      const RECT rect = platform::WindowRectOf(window);
      return std::ranges::find(editors, window) == editors.end() && platform::Width(rect) == 357 &&
             platform::Height(rect) == 280;
    }));
    ASSERT_TRUE(editors.back());
    EXPECT_EQ(TextOf(ControlAt(editors.back(), kTemplateBox)), "");
    Click(ControlAt(editors.back(), kTemplateBox));
    Type(typed);
  }
  EXPECT_EQ(TextOf(ControlAt(editors.front(), kTemplateBox)), "甲");
  for (const HWND editor : editors) PostMessageW(editor, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return std::ranges::none_of(editors, IsWindow); }));
}

TEST_F(Cards, TheTemplateEditorWritesTheTemplateOfTheGroupInUse) {
  OpenInfoWindow();
  // With no template file, a template applied leaves the writer's text alone.
  Replace(In(kContentBox), "写好的内容");
  Press({VK_SHIFT, VK_F1});
  program.Answer(kAskToSave, IDCANCEL);
  EXPECT_EQ(TextOf(In(kContentBox)), "写好的内容");
  // Applying a template only reads: it must not create the file.
  EXPECT_FALSE(program.Folder().Has("配置\\格式配置.ini"));

  OpenFolder(2);
  Click(info, {18, GetSystemMetrics(SM_CYMENU) / 2});
  program.ChooseInOpenMenu(0);
  const HWND editor = program.WaitForWindow(357, 280);
  ASSERT_TRUE(editor);
  Click(ControlAt(editor, kTemplateBox));
  Type("备注：");
  Click(ControlAt(editor, kTemplateOk));
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));
  const platform::IniFile stored(program.Folder().Read("配置\\格式配置.ini"));
  // The open folder decides where the template goes: the third folder writes 格式3 in a section of
  // its own, and the first group's entry stays empty.
  EXPECT_EQ(app::DecryptFromHex(stored.Get("备份格式", "格式3")), "备注：");
  EXPECT_EQ(stored.Get("人物格式", "格式1"), "");

  Press({VK_SHIFT, VK_F3});
  program.Answer(kAskToSave, IDCANCEL);
  EXPECT_EQ(TextOf(In(kContentBox)), "备注：");
}

// Each of the three items puts its own group's template into the card, and only while that group's
// folder is open: any other folder keeps what the writer has written.
TEST_F(Cards, EachTemplateItemPutsItsOwnGroupsTemplateIntoThatGroupsCard) {
  // The order is that of the folders and of the shortcuts below, so that one number stands for all
  // three.
  const std::pair<app::CardGroup, const char*> templates[] = {
      {app::CardGroup::Persons, "姓名：\r\n籍贯："},
      {app::CardGroup::Items, "名称：\r\n来历："},
      {app::CardGroup::Remarks, "备注：\r\n出处："}};
  platform::IniFile stored;
  for (const auto& [group, text] : templates) app::WriteTemplate(stored, group, text);
  program.Folder().Write("配置\\格式配置.ini", stored.Content());
  OpenInfoWindow();
  constexpr int kShortcuts[] = {VK_F1, VK_F2, VK_F3};  // with Shift: 人物, 道具, 备份格式
  for (int folder = 0; folder < 3; ++folder) {
    OpenFolder(folder);
    for (int item = 0; item < 3; ++item) {
      SCOPED_TRACE("folder " + std::to_string(folder) + ", item " + std::to_string(item));
      // A text of its own for each round, such as 写好的12 for folder 1 and item 2, so that one left
      // over from an earlier round cannot pass.
      const std::string written = "写好的" + std::to_string(folder) + std::to_string(item);
      Replace(In(kContentBox), written);
      Press({VK_SHIFT, kShortcuts[item]});
      program.Answer(kAskToSave, IDCANCEL);
      EXPECT_EQ(TextOf(In(kContentBox)), item == folder ? templates[item].second : written);
    }
  }
}

TEST_F(Cards, ADoubleClickedNameIsOnTheClipboard) {
  OpenInfoWindow();
  const HWND names = In(kNameList);
  Click(In(kNamesButton));
  // The second click must replace the names: adding to them would make 200.
  Click(In(kNamesButton));
  program.Settle();
  ASSERT_EQ(ItemCount(names), 100);
  DoubleClick(names, {20, 8});
  program.Settle();
  const std::string first = ItemText(names, 0);
  // Two or three characters of two bytes each.
  EXPECT_TRUE(first.size() == 4 || first.size() == 6) << first;
  EXPECT_EQ(ClipboardText(), first);

  Replace(In(kSurnameBox), "欧阳");
  Click(In(kNamesButton));
  program.Settle();
  ASSERT_EQ(ItemCount(names), 100);
  for (int item = 0; item < 100; ++item) EXPECT_TRUE(ItemText(names, item).starts_with("欧阳"));
  SaveScreenshot("info_window_names", info);
}

// The writer's chapter over and over, so that the matches lie beyond 65,535 in characters, and far
// further in bytes, past full-width punctuation and blank lines.
std::string Filler(std::size_t characters) {
  // Whole chapters are added until the length is reached, so the result may be longer than asked
  // for, but not shorter.
  std::string text;
  while (platform::ToWide(text).size() < characters) text += WriterChapter() + "\r\n";
  return text;
}

// Opens a chapter with two matches that differ only in the case of one letter, puts the caret at
// its start and opens the find window. The book must be added before the program starts.
class FindInChapter : public testing::Test {
 protected:
  FindInChapter() {
    program.AddBook("书", {{"章", chapter}});
    program.Start();
    program.OpenChapter(0);
    editor = program.Control(kChapterEditor);
    Click(editor);
    Press({VK_CONTROL, VK_HOME});
    Click(program.Control(kFindButton));
    find = program.WaitForWindow(452, 184);
  }

  // A skinned button takes no double click, so two clicks in a row go to two places on it.
  void ClickIn(POINT corner) {
    const HWND control = ControlAt(find, corner);
    const POINT centre = CentreOf(control);
    // With the centre at 40, the first click goes to 20 and the next to 60, too far apart for
    // Windows to join them into a double click.
    Click(control, {centre.x + (++clicks % 2 ? -centre.x / 2 : centre.x / 2), centre.y});
    program.Settle();
  }
  // In characters, as the editor counts.
  static std::pair<DWORD, DWORD> Span(std::string_view before, std::string_view match) {
    // After 甲 and a line break, a match of four characters spans 3 to 7; counted in bytes it would
    // start at 4.
    const auto start = static_cast<DWORD>(platform::ToWide(before).size());
    return {start, start + static_cast<DWORD>(platform::ToWide(match).size())};
  }
  std::pair<DWORD, DWORD> Selected() const {
    DWORD start = 0;
    DWORD end = 0;
    // The positions come through the pointers because the return value packs them into 16 bits
    // each, too few for this chapter.
    SendMessageW(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
  // Where the editor shows a character, from the top-left corner of its window.
  POINT PointOf(DWORD character) const {
    const LRESULT at = SendMessageW(editor, EM_POSFROMCHAR, character, 0);
    // Each half is signed, since a character scrolled out of view can lie at negative coordinates.
    POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    ClientToScreen(editor, &point);
    const RECT place = platform::WindowRectOf(editor);
    // The few pixels added move the point from the character's corner onto the character itself.
    return {point.x - place.left + 2, point.y - place.top + 6};
  }
  bool InView(DWORD character) const {
    const LRESULT at = SendMessageW(editor, EM_POSFROMCHAR, character, 0);
    RECT client{};
    GetClientRect(editor, &client);
    const POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    // The message gives -1 for a position past the end of the text. Otherwise the character's
    // top-left corner decides.
    return at != -1 && PtInRect(&client, point);
  }

  const std::string first = Filler(70'000);
  const std::string second = "\r\n" + WriterLines(100, 60) + "\r\n";
  const std::string last = WriterLines(200, 30);
  // Built from the three parts above, which must therefore be declared before it.
  const std::string chapter = first + "目标Xy" + second + "目标xy" + last;
  Program program;
  HWND editor = nullptr;
  HWND find = nullptr;
  int clicks = 0;
};

TEST_F(FindInChapter, FindSelectsEachMatchAndReplaceActsLikeTyping) {
  const auto match1 = Span(first, "目标Xy");
  const auto match2 = Span(first + "目标Xy" + second, "目标xy");
  // Were the filler ever shorter, the test would no longer reach positions beyond 16 bits.
  ASSERT_GT(match1.first, 65'535u);

  Click(ControlAt(find, kFindBox));
  // Spelled like neither match, so both are found only if case is ignored.
  Type("目标xY");
  ClickIn(kFindNext);
  EXPECT_EQ(Selected(), match1);
  EXPECT_TRUE(InView(match1.first));
  ClickIn(kFindNext);
  EXPECT_EQ(Selected(), match2);
  EXPECT_TRUE(InView(match2.first));
  ClickIn(kFindNext);
  EXPECT_EQ(Selected(), match2) << "no wrapping round";
  SaveScreenshot("find_window");

  ClickIn(kUpwards);
  ClickIn(kFindNext);
  EXPECT_EQ(Selected(), match1);
  EXPECT_TRUE(InView(match1.first));

  const std::string count = TextOf(program.Control(kCountLabel));
  Click(ControlAt(find, kReplaceBox));
  Type("替换为文字");
  ClickIn(kReplace);
  const std::string replaced = first + "替换为文字" + second + "目标xy" + last;
  EXPECT_TRUE(WaitForText(editor, replaced));
  EXPECT_NE(TextOf(program.Control(kCountLabel)), count);
  ClickIn(kReplace);  // the match is gone, so nothing more happens
  // The search still goes upwards, and the match that is left lies below, so there is nothing to
  // find or replace.
  ClickIn(kFindNext);
  ClickIn(kReplace);
  // Compared inside EXPECT_TRUE so that a failure does not print the whole chapter twice.
  EXPECT_TRUE(TextOf(editor) == replaced);

  Press({VK_CONTROL, 'S'});
  program.Settle();
  EXPECT_TRUE(program.Folder().Read("书籍\\书\\章.txt") == replaced);

  // From where the writer clicks, on the fourth line, the search goes down or up from there.
  const std::wstring shown = platform::ToWide(replaced);
  const DWORD email = static_cast<DWORD>(shown.find(L"Email"));
  const auto clickInEditor = [&] {
    Click(editor);
    // Brings the top of the chapter back into view, without which PointOf would give a place
    // outside the window.
    Press({VK_CONTROL, VK_HOME});
    Click(editor, PointOf(email + 2));
    program.Settle();
    return Selected().first;
  };
  Click(ControlAt(find, kFindBox));
  Press({VK_END});
  // Removes the four characters of the earlier search text.
  for (int i = 0; i < 4; ++i) Press({VK_BACK});
  Type("林晚");
  ClickIn(kDownwards);
  const DWORD caret = clickInEditor();
  // The caret must stand inside the five letters of Email for both searches to start from the
  // click.
  ASSERT_TRUE(caret > email && caret < email + 5) << caret;
  ClickIn(kFindNext);
  const DWORD below = static_cast<DWORD>(shown.find(L"林晚", caret));
  EXPECT_EQ(Selected(), std::make_pair(below, below + 2));
  EXPECT_EQ(clickInEditor(), caret);
  ClickIn(kUpwards);
  ClickIn(kFindNext);
  // Starting at caret - 2 at the latest, the two characters end at or before the caret.
  const DWORD above = static_cast<DWORD>(shown.rfind(L"林晚", caret - 2));
  EXPECT_EQ(Selected(), std::make_pair(above, above + 2));
  // A search without a result would turn into the largest DWORD and fail here.
  ASSERT_LT(above, email);
  ASSERT_GT(below, email);
}

TEST_F(FindInChapter, TheCaseSwitchKeepsWhatItSays) {
  Click(ControlAt(find, kFindBox));
  Type("目标XY");
  Click(ControlAt(find, kReplaceBox));
  Type("甲");
  ClickIn(kExactCase);
  ClickIn(kReplaceAll);
  // With exact case on, neither 目标Xy nor 目标xy equals 目标XY, so nothing is replaced, and the
  // selection stays empty at the start.
  EXPECT_TRUE(TextOf(editor) == chapter);
  ClickIn(kFindNext);
  EXPECT_EQ(Selected(), Span("", ""));

  // A second click turns the switch off again, and both spellings now match.
  ClickIn(kExactCase);
  ClickIn(kReplaceAll);
  EXPECT_TRUE(WaitForText(editor, first + "甲" + second + "甲" + last));

  Click(program.Control(kFindButton));  // brings this window forward, with what it holds
  program.Settle();
  EXPECT_EQ(WindowsSized(program, 452, 184), 1);
  EXPECT_EQ(TextOf(ControlAt(find, kFindBox)), "目标XY");
}

// Whether `upper` comes before `lower` among the top-level windows, from the top down.
bool IsAbove(HWND upper, HWND lower) {
  // Whichever of the two is met first on the way down is the higher. If neither is a top-level
  // window, the answer is false.
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (window == upper) return true;
    if (window == lower) return false;
  }
  return false;
}

// The writer looks something up in another program and comes back to find the window still there.
TEST_F(FindInChapter, TheWindowStaysAboveAnotherProgramsWindow) {
  const platform::OwnedWindow other(
      CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                      GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, nullptr, nullptr));
  ASSERT_TRUE(other.Get());
  // Activates the window that covers the screen. The click has to land beside the find window,
  // which stays on top.
  Click(other.Get(), {5, 5});
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == other.Get(); }));
  EXPECT_TRUE(IsAbove(find, other.Get()));
  EXPECT_TRUE(IsAbove(other.Get(), program.Main()));
}

TEST_F(FindInChapter, EscapeClosesTheWindowAndLeavesTheChapterAsItWas) {
  Click(ControlAt(find, kFindBox));
  Type("目标");
  // The focus is in the find box, so Escape goes to the find window; the main window must not
  // close with it.
  Press({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(find); })) << "the find window stays";
  EXPECT_TRUE(TextOf(editor) == chapter);
  EXPECT_TRUE(IsWindowVisible(program.Main()));
}

}  // namespace
}  // namespace test
