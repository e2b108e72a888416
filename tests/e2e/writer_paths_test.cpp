// Paths through the main window that a writer takes every day, beside those of the desk.
#include <commctrl.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "app/common/program_files.h"
#include "app/shell/top_windows.h"
#include "platform/handle.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tests/e2e/program.h"
#include "tests/support/writer_chapter.h"

namespace test {
namespace {

// The tree's own handle of an item, which is the same in every process.
LRESULT TreeItem(HWND tree, UINT relation, LRESULT from = 0) {
  return SendMessageW(tree, TVM_GETNEXTITEM, relation, from);
}

// The search box takes the whole name, letter case and all, and picks the first item so named.
TEST(WriterPaths, TheTreeSearchSelectsTheFirstItemOfExactlyThatName) {
  Program program;
  program.AddBook("Ab", {{"同名", "甲的"}});
  program.AddBook("ab", {{"同名", "乙的"}});
  program.Start();
  const HWND tree = program.Control(kBookTree);
  const LRESULT first = TreeItem(tree, TVGN_ROOT);
  const LRESULT second = TreeItem(tree, TVGN_NEXT, first);

  struct Case {
    const char* sought;
    LRESULT wanted;
  };
  // A click where the last one fell, and soon after it, would be a double click, which leaves the
  // focus where the search put it.
  bool left = false;
  const auto search = [&](const char* sought) {
    const HWND box = program.Control(kTreeSearch);
    Click(box, {(left = !left) ? 10 : 50, CentreOf(box).y});
    Press({VK_CONTROL, 'A'});
    Press({VK_DELETE});
    Type(sought);
    Press({VK_RETURN});
    program.Settle();
  };
  const Case cases[] = {{"同名", TreeItem(tree, TVGN_CHILD, first)}, {"ab", second}, {"Ab", first}};
  for (const auto& [sought, wanted] : cases) {
    SCOPED_TRACE(sought);
    search(sought);
    EXPECT_EQ(TreeItem(tree, TVGN_CARET), wanted);
    GUITHREADINFO focus{.cbSize = sizeof focus};
    ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(tree, nullptr), &focus));
    EXPECT_EQ(focus.hwndFocus, tree);
  }

  // Part of a name, or the name in other letters, is no name: the writer is told, and the
  // selection stays.
  for (const char* sought : {"同", "AB"}) {
    SCOPED_TRACE(sought);
    search(sought);
    program.Answer("没有找到");
    EXPECT_EQ(TreeItem(tree, TVGN_CARET), first);
  }
  EXPECT_EQ(program.Quit(), 0u);
}

// The ground of a tool's picture, beside its letter: white while it is off, amber while it is on.
bool IsAmber(COLORREF pixel) { return GetRValue(pixel) > 200 && GetBValue(pixel) < 150; }
bool IsWhite(COLORREF pixel) {
  return std::min({GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)}) > 220;
}

TEST(WriterPaths, TheBoldAndItalicToolsShowWhetherTheyAreOn) {
  Program program;
  program.AddBook("甲", {{"一", WriterChapter()}});
  program.Start();
  program.OpenChapter(0);
  for (const POINT corner : {kBoldTool, kItalicTool}) {
    const HWND tool = program.Control(corner);
    constexpr POINT kGround{2, 8};
    EXPECT_TRUE(IsWhite(PixelOf(tool, kGround)));
    Click(tool);
    EXPECT_TRUE(WaitUntil([&] { return IsAmber(PixelOf(tool, kGround)); }))
        << "the tool at " << corner.x << " does not show that it is on";
    Click(tool);
    EXPECT_TRUE(WaitUntil([&] { return IsWhite(PixelOf(tool, kGround)); }));
  }
  EXPECT_EQ(program.Quit(), 0u);
}

// The title names the program's version, then, three spaces on, the file of the open chapter.
TEST(WriterPaths, TheTitleNamesTheFileOfTheOpenChapter) {
  Program program;
  program.AddBook("甲", {{"一", WriterChapter()}, {"二", WriterLines(0, 9)}});
  program.Start();
  const std::string version = platform::TextOf(program.Main());
  const app::ProgramFiles files(program.Folder().Path());
  for (const int chapter : {1, 0}) {
    program.OpenChapter(chapter);
    EXPECT_EQ(platform::TextOf(program.Main()),
              version + "   " + files.Chapter("甲", chapter == 0 ? "一" : "二"));
  }
  EXPECT_EQ(program.Quit(), 0u);
}

// The processes that the program has started and that still run.
std::set<DWORD> ChildrenOf(const Program& program) {
  std::set<DWORD> children;
  const platform::OwnedHandle all(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32W entry{.dwSize = sizeof entry};
  for (BOOL more = Process32FirstW(all.Get(), &entry); more;
       more = Process32NextW(all.Get(), &entry)) {
    if (entry.th32ParentProcessID == GetProcessId(program.Process())) {
      children.insert(entry.th32ProcessID);
    }
  }
  return children;
}

// What a process was started with, read from its own memory.
std::string CommandLineOf(HANDLE process) {
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess");
  const auto query =
      reinterpret_cast<decltype(&NtQueryInformationProcess)>(reinterpret_cast<void*>(found));
  PROCESS_BASIC_INFORMATION basic{};
  PEB peb{};
  RTL_USER_PROCESS_PARAMETERS parameters{};
  if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0 ||
      !ReadProcessMemory(process, basic.PebBaseAddress, &peb, sizeof peb, nullptr) ||
      !ReadProcessMemory(process, peb.ProcessParameters, &parameters, sizeof parameters, nullptr)) {
    return {};
  }
  std::wstring line(parameters.CommandLine.Length / sizeof(wchar_t), L'\0');
  if (!ReadProcessMemory(process, parameters.CommandLine.Buffer, line.data(),
                         parameters.CommandLine.Length, nullptr)) {
    return {};
  }
  return platform::FromWide(line);
}

// 打开文本位置 hands the shell the selected item's own path, to be shown selected in its folder,
// whatever kind of item it is. Wine's explorer shows every path alike, so the test reads what the
// program started it with.
TEST(WriterPaths, TheLocationOpenedIsTheSelectedItemsOwn) {
  const ScratchFolder elsewhere;
  elsewhere.Write("旧稿\\序.txt", "序文");
  Program program;
  program.AddBook("甲", {{"一", WriterChapter()}});
  program.Start();
  const HWND tree = program.Control(kBookTree);
  program.Drop(tree, {elsewhere.PathOf("旧稿")});
  for (LRESULT book = TreeItem(tree, TVGN_ROOT); book; book = TreeItem(tree, TVGN_NEXT, book)) {
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, book);
  }
  const app::ProgramFiles files(program.Folder().Path());
  const std::string rows[] = {files.Book("甲"), files.Chapter("甲", "一"), elsewhere.PathOf("旧稿"),
                              elsewhere.PathOf("旧稿\\序.txt")};
  for (int row = 0; const std::string& path : rows) {
    SCOPED_TRACE(path);
    const std::set<DWORD> before = ChildrenOf(program);
    Click(tree, program.TreeRow(row));
    program.ChooseInTreeMenu(row++, TreeMenu::OpenLocation);
    DWORD started = 0;
    ASSERT_TRUE(WaitUntil([&] {
      for (const DWORD child : ChildrenOf(program)) {
        if (!before.contains(child)) started = child;
      }
      return started != 0;
    })) << "nothing was opened";
    const platform::OwnedHandle shell(
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE, FALSE, started));
    ASSERT_TRUE(shell);
    const std::string line = CommandLineOf(shell.Get());
    EXPECT_TRUE(line.ends_with("explorer.exe\" /n,/select,\"" + path + "\"")) << line;
    // The window it opens lies over the tree, and goes as the writer closes it.
    HWND opened = nullptr;
    EXPECT_TRUE(WaitUntil([&] {
      for (const app::TopWindow& top : app::ListTopWindows()) {
        if (top.processId == started && IsWindowVisible(top.window)) opened = top.window;
      }
      return opened != nullptr;
    }));
    PostMessageW(opened, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return WaitForSingleObject(shell.Get(), 0) == WAIT_OBJECT_0; }));
  }
  EXPECT_EQ(program.Quit(), 0u);
}

TEST(WriterPaths, TheMainMenuTellsAboutTheProgramInABoxOfItsOwnName) {
  Program program;
  program.Start();
  Click(program.Main(), TitleButton(program.Main(), 1, true));
  program.ChooseInOpenMenu(1);  // 关于, after 保存
  const HWND box = program.WaitForBox("陪你写长篇的小说写作助手");
  ASSERT_TRUE(box);
  EXPECT_EQ(platform::TextOf(box), "关于");
  program.Answer("陪你写长篇的小说写作助手");
  EXPECT_EQ(program.Quit(), 0u);
}

// Escape closes the info window, and leaves the main window with its chapter.
TEST(WriterPaths, EscapeClosesTheInfoWindow) {
  Program program;
  program.AddBook("甲", {{"一", WriterChapter()}});
  program.Start();
  program.OpenChapter(0);
  Click(program.Control(kInfoButton));
  const HWND info = program.WaitForWindow(714, 515);
  ASSERT_TRUE(info);
  Press({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(info); })) << "Escape leaves it open";
  EXPECT_TRUE(IsWindowVisible(program.Main()));
  EXPECT_TRUE(platform::TextOf(program.Control(kChapterEditor)) == WriterChapter());
  EXPECT_EQ(program.Quit(), 0u);
}

// Rows and columns of a window's dark pixels, gathered into bands of rows that touch.
struct InkBand {
  int top;
  int bottom;
  int left;
};

std::vector<InkBand> InkBands(HWND window) {
  const ScreenPixels shown = GrabScreen(window, platform::ClientRectOf(window));
  std::vector<InkBand> bands;
  for (int y = 0; y < shown.height; ++y) {
    int left = -1;
    for (int x = 0; x < shown.width && left < 0; ++x) {
      const COLORREF pixel = shown.At(x, y);
      if (std::max({GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)}) < 100) left = x;
    }
    if (left < 0) continue;
    if (bands.empty() || bands.back().bottom != y - 1) {
      bands.push_back({y, y, left});
    } else {
      bands.back().bottom = y;
      bands.back().left = std::min(bands.back().left, left);
    }
  }
  return bands;
}

TEST(WriterPaths, TheBackgroundPanelSaysWhatToDropOnItInTwoLines) {
  Program program;
  program.Start();
  program.SettleAndPaint();
  const HWND panel = program.Control(kBackgroundPanel);
  const std::vector<InkBand> bands = InkBands(panel);
  SaveScreenshot("background_panel", panel);
  ASSERT_EQ(bands.size(), 2u) << "the two texts do not stand apart";
  EXPECT_NEAR(bands[1].top - bands[0].top, 20, 2);
  EXPECT_NEAR(bands[1].left - bands[0].left, 10, 2);
  EXPECT_EQ(program.Quit(), 0u);
}

}  // namespace
}  // namespace test
