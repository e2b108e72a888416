// Paths through the main window that a writer takes every day, beside those of the desk.
#include <commctrl.h>

#include <algorithm>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace test
