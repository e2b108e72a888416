// Kills the real program at chance moments of saving, again and again. After each kill every
// chapter, tree, card and settings file must hold its old bytes or its new ones, whole, and the
// program must start again and show the library.
#include <windows.h>

#include <commctrl.h>

#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/cards/card_files.h"
#include "app/library/tree_store.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/text.h"
#include "platform/window.h"
#include "stress/common.h"
#include "tests/e2e/program.h"

namespace {

using Files = std::map<std::string, std::string>;  // by the path below the program's folder

// The values index kSaveNames, and Run draws one by number, so both lists must keep the same order
// and length.
enum class Save { Menu, HotKey, AutoSave, ChapterSwitch, CardInsert, NewBook };
constexpr std::array<const char*, 6> kSaveNames{
    "menu 保存", "Ctrl+S", "auto-save", "chapter switch", "card insert", "new book, Ctrl+S"};
constexpr std::array<const char*, 3> kChapters{"一", "二", "三"};
constexpr int kAutoSaveMs = 5000;
constexpr int kLongestSaveMs = 60;  // a save takes a few milliseconds; kills land before, in, after

// In the info window's client area.
constexpr POINT kNameBox{272, 56}, kInsertButton{448, 48}, kContentBox{232, 96};

// `below` is empty or ends in a backslash, and becomes the front of each key, as in "书籍\甲\一.txt".
// A folder that does not exist adds nothing. A file that can be read before the kill but not after
// it shows up as changed bytes, and so as a fault.
void CollectFiles(const std::string& root, const std::string& below, Files& files) {
  WIN32_FIND_DATAA found{};
  const HANDLE search = FindFirstFileA((root + below + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      CollectFiles(root, below + name + "\\", files);
    } else {
      files[below + name] = platform::ReadWholeFile(root + below + name).value_or("<unreadable>");
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

// Taken once before the save and once after the kill; Check compares the two.
Files WritersFiles(const test::Program& program) {
  Files files;
  for (const char* folder : {"配置\\", "书籍\\"}) {
    CollectFiles(program.Folder().Path() + "\\", folder, files);
  }
  return files;
}

// What a write that was cut short leaves beside its file, never in its place.
bool IsTemporary(std::string_view name) { return name.ends_with(".saving"); }

// The leftmost of the title buttons, which the main window has at the right of its title.
POINT MainMenuButton(HWND window) {
  // These sizes repeat those in title_buttons.cpp and must change with them. With both boxes the
  // strip is 122 wide, so in a client 1000 wide the button starts at 881 and the click goes to
  // 894, 10.
  constexpr int kMargin = 2, kButton = 26, kGap = 1, kClose = 38, kTop = 1, kHeight = 18;
  const DWORD style = platform::StyleOf(window);
  int strip = kMargin + kClose + kGap + kButton + kGap;
  if (style & WS_MAXIMIZEBOX) strip += kButton + kGap;
  if (style & WS_MINIMIZEBOX) strip += kButton + kGap;
  const int left = platform::ClientRectOf(window).right - strip + 1 + kMargin;
  return {left + kButton / 2, kTop + kHeight / 2};
}

void ReplaceText(HWND edit, std::string_view text) {
  // The click gives the edit the focus, without which the keys would go elsewhere.
  test::Click(edit);
  test::Press({VK_CONTROL, 'A'});
  test::Press({VK_DELETE});
  test::Type(text);
}

// Input with no pause after it, so that the kill can come before the program has even seen it.
void SendKeys(std::initializer_list<BYTE> keys) {
  // Keys go down in the order given and up in reverse, so Ctrl is still held when S arrives.
  for (const BYTE key : keys) keybd_event(key, 0, 0, 0);
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
    keybd_event(*key, 0, KEYEVENTF_KEYUP, 0);
  }
}

void SendClicks(HWND window, POINT point, int clicks) {
  // The point counts from the window's outer corner, borders included. Two clicks sent this fast
  // at one place arrive as a double click.
  const RECT rect = platform::WindowRectOf(window);
  SetCursorPos(rect.left + point.x, rect.top + point.y);
  for (int click = 0; click < clicks; ++click) {
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  }
}

std::string About(std::string_view save, std::string_view file, std::string_view what) {
  std::string text(save);
  text.append(": ").append(file).append(" ").append(what);
  return text;
}

// A new book goes below all the others.
std::string TreeAfterNewBook(const std::string& before, const std::string& item) {
  // The expected bytes come from the program's own loading and saving code, so they match its
  // format to the byte.
  platform::IniFile file(before);
  app::Tree tree = app::LoadTreeFromIni(file).tree;
  tree.push_back({item});
  app::SaveTreeToIni(file, tree);
  return file.Content();
}

// One object lives through all the kills. The open chapter, the item count and the outcomes carry
// over from round to round, while the card, the book name and the typed text are set as a round
// needs them.
class Round {
 public:
  Round(test::Program& program, stress::Chance& chance) : program_(program), chance_(chance) {}

  void Run(int number, stress::Verdict& verdict);
  const std::map<std::string, int>& Outcomes() const { return outcomes_; }

 private:
  HWND Editor() const { return program_.Control(test::kChapterEditor); }
  std::string ChapterPath(int chapter) const {
    return std::string("书籍\\甲\\") + kChapters[chapter] + ".txt";
  }
  // Everything that the save may have written, as it will be when the save is done.
  std::map<std::string, std::set<std::string>> Expected(Save save, const Files& before) const;
  void Trigger(Save save);
  void Check(Save save, const Files& before, stress::Verdict& verdict);
  void Restart(stress::Verdict& verdict);

  test::Program& program_;
  stress::Chance& chance_;
  // Index into kChapters. It starts at 0 because main opens that chapter before the first round.
  int open_ = 0;
  int items_ = 1 + static_cast<int>(kChapters.size());  // what the tree shows
  HWND info_ = nullptr;
  std::string book_;
  app::Card card_;
  std::string typed_;
  std::map<std::string, int> outcomes_;
};

// Makes an unsaved change, notes the files, starts the save, kills the program and judges what is
// left. The round number goes into the typed text, so new bytes can be told from old ones.
void Round::Run(int number, stress::Verdict& verdict) {
  const auto save = static_cast<Save>(chance_.Between(0, kSaveNames.size() - 1));
  if (save == Save::CardInsert) {
    test::Click(program_.Control(test::kInfoButton));
    info_ = program_.WaitForWindow(714, 515);
    if (!info_) return;
    ReplaceText(test::ControlAt(info_, kNameBox), "人" + std::to_string(number));
    ReplaceText(test::ControlAt(info_, kContentBox), "第" + std::to_string(number) + "张,卡片");
    program_.Settle();
    // Read back from the controls, so that the expected file is built from what the program itself
    // will read there.
    card_ = {platform::TextOf(test::ControlAt(info_, kNameBox)),
             platform::TextOf(test::ControlAt(info_, kContentBox))};
  } else if (save == Save::NewBook) {
    book_ = "卷" + std::to_string(number);
    program_.ChooseInTreeMenu(0, test::TreeMenu::NewBook);
    const HWND tree = program_.Control(test::kBookTree);
    (void)test::WaitUntil([&] { return SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0); });
    // Typed only once the tree's label edit is open; earlier keys would miss it.
    test::Type(book_);
    test::Press({VK_RETURN});  // the book is made now, and stored with the next save
  } else {
    test::Click(Editor());
    test::Press({VK_CONTROL, VK_END});
    test::Type("字" + std::to_string(number));
  }
  // The typing has to be done before the text and the files are noted, or the comparison would
  // start from a state that is still moving.
  program_.Settle();
  typed_ = platform::TextOf(Editor());
  const Files before = WritersFiles(program_);
  Trigger(save);
  program_.Kill();
  Check(save, before, verdict);
  Restart(verdict);
}

void Round::Trigger(Save save) {
  // Most kills come soon, while the save is still under way.
  int waitMs = chance_.Between(0, chance_.Between(0, kLongestSaveMs));
  switch (save) {
    case Save::Menu:
      test::Click(program_.Main(), MainMenuButton(program_.Main()));
      // "#32768" is the system's class for menus. Only the final Enter goes out without a pause,
      // since that is the key that starts the save.
      program_.WaitForWindow([](HWND menu) { return platform::ClassNameOf(menu) == "#32768"; });
      test::Press({VK_DOWN});
      SendKeys({VK_RETURN});
      break;
    case Save::HotKey: SendKeys({VK_CONTROL, 'S'}); break;
    case Save::AutoSave:
      test::Click(program_.Control(test::kAutoSaveStart));
      // Here the timer starts the save, so the kill falls between 4940 and 5120 ms after the
      // click.
      waitMs = chance_.Between(kAutoSaveMs - kLongestSaveMs, kAutoSaveMs + 2 * kLongestSaveMs);
      break;
    case Save::ChapterSwitch:
      // Adding 1 or 2 modulo 3 never lands on the same chapter: from 2 it goes to 0 or 1. The tree
      // row is one higher, because the book has the first row.
      open_ = (open_ + chance_.Between(1, kChapters.size() - 1)) % kChapters.size();
      SendClicks(program_.Control(test::kBookTree), program_.TreeRow(1 + open_), 2);
      break;
    case Save::CardInsert: SendClicks(test::ControlAt(info_, kInsertButton), {8, 8}, 1); break;
    case Save::NewBook: SendKeys({VK_CONTROL, 'S'}); break;
  }
  Sleep(waitMs);
}

std::map<std::string, std::set<std::string>> Round::Expected(Save save, const Files& before) const {
  std::map<std::string, std::set<std::string>> expected;
  const auto old = [&](const std::string& name) {
    const auto found = before.find(name);
    // A file that did not exist counts as empty, and the expected content is built up from there.
    return found == before.end() ? std::string() : found->second;
  };
  if (save == Save::CardInsert) {
    platform::IniFile cards(old("配置\\人物配置.ini"));
    app::CardIni(cards, app::CardGroup::Persons).Insert(card_);
    expected["配置\\人物配置.ini"].insert(cards.Content());
    return expected;
  }
  if (save == Save::NewBook) {
    const app::ProgramFiles files(program_.Folder().Path());
    // The two files hold parallel trees, one with the book's name and one with its path. Each is
    // judged by itself, so a kill between the two writes is no fault.
    expected["配置\\a1.ini"].insert(TreeAfterNewBook(old("配置\\a1.ini"), book_));
    expected["配置\\a2.ini"].insert(TreeAfterNewBook(old("配置\\a2.ini"), files.Book(book_)));
  }
  // The chapter that was open when the save came; a switch stores where the writer went.
  for (int chapter = 0; chapter < static_cast<int>(kChapters.size()); ++chapter) {
    // After a switch open_ already names the new chapter and cannot tell which one was left, so
    // the typed text is allowed for every chapter that did not hold it yet.
    if (old(ChapterPath(chapter)) != typed_) expected[ChapterPath(chapter)].insert(typed_);
  }
  // The stored position may be any item of the tree or 0. With one book of three chapters that
  // makes five allowed contents.
  for (int item = 0; item <= items_; ++item) {
    platform::IniFile settings(old("配置\\color.ini"));
    settings.Set("树形框位置", "位置", std::to_string(item));
    expected["配置\\color.ini"].insert(settings.Content());
  }
  return expected;
}

void Round::Check(Save save, const Files& before, stress::Verdict& verdict) {
  const Files after = WritersFiles(program_);
  const auto expected = Expected(save, before);
  const std::string kind = kSaveNames[static_cast<int>(save)];
  bool changed = false;
  for (const auto& [name, bytes] : before) {
    if (IsTemporary(name)) continue;  // the next save of its file takes it away
    const auto now = after.find(name);
    if (now == after.end()) {
      verdict.Fail(About(kind, name, "is gone"));
      continue;
    }
    // Unchanged bytes always pass: the kill came before the file was replaced, or the save did not
    // concern it.
    if (now->second == bytes) continue;
    const auto allowed = expected.find(name);
    if (allowed != expected.end() && allowed->second.contains(now->second)) {
      // The settings file alone does not make the outcome "new", as it says nothing about whether
      // the text, tree or card was stored.
      changed |= !name.ends_with("color.ini");
      continue;
    }
    verdict.Fail(About(kind, name, "holds neither its old nor its new bytes") + " (" +
                 std::to_string(bytes.size()) + " bytes before, " +
                 std::to_string(now->second.size()) + " now)");
  }
  // Files that appeared during the save are counted for the report and not compared with expected
  // bytes.
  for (const auto& [name, bytes] : after) {
    if (!before.contains(name)) {
      ++outcomes_[IsTemporary(name) ? "temporary file left beside" : "new file " + name];
    }
  }
  ++outcomes_[kind + (changed ? ": new" : ": old")];
}

void Round::Restart(stress::Verdict& verdict) {
  program_.Start();
  // "#32770" is the system's class for dialogs. The box is answered so that the checks below can
  // still reach the main window.
  if (const HWND box = program_.FindWindowOfClass("#32770")) {
    verdict.Fail("after a kill the program starts with a message: " + platform::TextOf(box));
    program_.Answer("");
  }
  // Both tree files are whole, but the kill may have come between them; what they agree on shows.
  app::TreeStore store(app::ProgramFiles(program_.Folder().Path()));
  const app::ParallelTrees agreed = store.Load();
  // Counted from disk, for the check here and for the next round's Expected. One book with three
  // chapters and a new empty one make 5.
  items_ = 0;
  for (const app::Branch& book : agreed.names) items_ += 1 + static_cast<int>(book.children.size());
  // The lower limit catches a loss that the disk and the window agree on: the first book and its
  // three chapters must still be there.
  verdict.Check(
      items_ >= 1 + static_cast<int>(kChapters.size()) && program_.TreeItemCount() == items_,
      "after a kill the library is not shown whole");
  // After a switch this is the chapter that was being opened. Check has already judged the bytes
  // on disk, so the editor only has to agree with them.
  program_.OpenChapter(open_);
  const std::string shown = platform::TextOf(Editor());
  verdict.Check(shown == program_.Folder().Read(ChapterPath(open_)),
                "the editor does not show what is on disk after a kill");
}

}  // namespace

int main(int argc, char** argv) {
  const stress::Options options(argc, argv);
  const int kills = options.Integer("kills", 200);
  const int seed = options.Integer("seed", 1);
  std::printf("Killing the program %d times at moments of saving (seed %d)\n", kills, seed);

  stress::Verdict verdict;
  {
    test::Program program;
    std::vector<test::Chapter> chapters;
    chapters.reserve(kChapters.size());
    for (const char* name : kChapters)
      chapters.push_back({name, std::string("第") + name + "章\r\n"});
    program.AddBook("甲", chapters);
    // Check goes through the files that existed before the save, so the card file must be there
    // from the start to be compared at all.
    program.Folder().Write("配置\\人物配置.ini", "[人物]\r\n[次数]\r\n次数1=0\r\n");
    program.Start();
    program.OpenChapter(0);

    stress::Chance chance(static_cast<std::uint32_t>(seed));
    // Made once, outside the loop, so that its state and outcomes last through all the kills.
    Round round(program, chance);
    for (int number = 1; number <= kills; ++number) {
      round.Run(number, verdict);
      if (number % 20 == 0) std::printf("  %d kills, %.0f s\n", number, stress::ElapsedMs() / 1000);
    }
    std::printf("What the kills left on disk:\n");
    for (const auto& [outcome, count] : round.Outcomes()) {
      std::printf("  %-26s %4d\n", outcome.c_str(), count);
    }
    program.Quit();
  }
  // Runs after the block has destroyed the program, so a failure seen during that shutdown still
  // counts and the verdict stays the last line.
  return verdict.Finish("stress.kills");
}
