// Paths through the main window that a writer takes every day, beside those of the desk.
#include <commctrl.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "app/common/program_files.h"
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
