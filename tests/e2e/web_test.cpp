/*
 * Runs the program against a local web server and checks what it requests, shows and offers. The
 * fixture writes the server's addresses into network.ini before the program starts. A test can
 * then set its replies, start the program and watch both sides: the windows, and the requests that
 * the server has counted.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tests/e2e/program.h"
#include "tests/support/web_server.h"

namespace test {
namespace {

using Then = WebServer::Then;

constexpr char kQuestion[] = "发现新版本是否更新？";
constexpr POINT kAddressBox{59, 40}, kPage{0, 64}, kClockLabel{557, 393};

class Web : public testing::Test {
 protected:
  Web() {
    program.Folder().Write(
        "配置\\network.ini",
        "[update]\r\nusage_page=" + server.Address("/usage") +
            "\r\ndownload_page=" + server.Address("/download") +
            "\r\nversion_marker=_网盘\r\n[lookup]\r\nstart_page=" + server.Address("/start"));
    // The program runs the digits of this page together: 1024 and 3 show as 使用次数：10243 in the
    // tests below.
    server.Answer("/usage", Page(platform::FromWide(L"浏览(1024) 评论(3)", CP_UTF8)));
  }

  bool Requested(const char* path) const {
    return WaitUntil([&] { return server.RequestsFor(path) > 0; });
  }
  bool UsageShows(const char* text) const {
    return WaitForText(program.Control(kUsageLabel), text);
  }
  // Press names no window, so the key goes to whichever has the keyboard. The caller must first
  // see to it that this is the one.
  static bool EscapeCloses(HWND window) {
    Press({VK_ESCAPE});
    return WaitUntil([&] { return !IsWindow(window); });
  }

  // Declared before program, so it is built first, with its addresses ready for the constructor,
  // and destroyed last.
  WebServer server;
  Program program;
};

TEST_F(Web, AnotherVersionIsOfferedOnce) {
  server.Answer("/download", Page("下载|Velorin v2_网盘"));
  program.Start();
  EXPECT_TRUE(UsageShows("使用次数：10243"));
  program.WaitForBox(kQuestion);
  SaveScreenshot("update_question");
  program.Answer(kQuestion, IDCANCEL);
  EXPECT_EQ(program.Quit(), 0u);
  // Counted after the exit, when no further request can come.
  EXPECT_EQ(server.RequestsFor("/download"), 1);
}

TEST_F(Web, TheSameVersionAnErrorPageAndGarbageAskNothing) {
  for (const std::string& reply : {Page("下载|Velorin v1.5 测试版_网盘"),
                                   Page("错误|500_网盘", "500 Failed"), std::string("\xFF|\x01")}) {
    server.Answer("/download", reply);
    program.Start();
    EXPECT_TRUE(UsageShows("使用次数：10243"));
    // #32770 is the system's class for dialogs, so a box with any text is caught. The wait runs to
    // its limit whenever the test passes, hence a short one.
    EXPECT_FALSE(WaitUntil([&] { return program.FindWindowOfClass("#32770"); }, 1000)) << reply;
    ASSERT_EQ(program.Quit(), 0u);
  }
}

TEST_F(Web, ASilentServerHoldsUpNeitherTheWindowNorTheExit) {
  server.Answer("/usage", "", Then::StaySilent);
  server.Answer("/download", "", Then::StaySilent);
  program.AddBook("书", {{"一"}});
  program.Start();
  // Makes sure that a request hangs unanswered while the writer types and the program quits.
  ASSERT_TRUE(Requested("/usage"));
  program.OpenChapter(0);
  Click(program.Control(kChapterEditor));
  Type("照写");
  EXPECT_TRUE(WaitForText(program.Control(kChapterEditor), "照写"));
  EXPECT_EQ(platform::TextOf(program.Control(kUsageLabel)), "");
  EXPECT_EQ(program.Quit(), 0u);
  EXPECT_EQ(program.Folder().Read("书籍\\书\\一.txt"), "照写");
}

TEST_F(Web, TheProgramEndsWhileTheQuestionIsOpen) {
  server.Answer("/download", Page("下载|Velorin v2_网盘"));
  program.Start();
  program.WaitForBox(kQuestion);
  program.ChooseInTrayMenu(TrayMenu::Exit);
  EXPECT_EQ(program.WaitForExit(), 0u);
}

TEST_F(Web, TheLookupWindowRequestsWhatIsTypedAndShowsTheTime) {
  // Replaces the fixture's file with one that has no update section, so the start should make no
  // connection at all.
  program.Folder().Write("配置\\network.ini", "[lookup]\r\nstart_page=" + server.Address("/start"));
  program.Start();
  EXPECT_EQ(server.Connections(), 0);
  Click(program.Control(kLookupButton));
  const HWND lookup = program.WaitForWindow(757, 414);
  ASSERT_TRUE(Requested("/start"));

  // Selects the whole address, so that typing replaces it.
  SendMessageW(ControlAt(lookup, kAddressBox), EM_SETSEL, 0, -1);
  Type(server.Address("/typed?q=1"));
  Press({VK_RETURN});
  EXPECT_TRUE(Requested("/typed?q=1"));
  const HWND clock = ControlAt(lookup, kClockLabel);
  EXPECT_TRUE(WaitUntil([&] { return platform::EndsWith(platform::TextOf(clock), "秒"); }));
  SaveScreenshot("lookup");

  // The click goes to the page, so Escape is tried from there and not from the address box.
  Click(ControlAt(lookup, kPage));
  EXPECT_TRUE(EscapeCloses(lookup));
  Click(program.Control(kLookupButton));
  program.WaitForWindow(757, 414);
  EXPECT_EQ(program.Quit(), 0u);
}

// The offer says that Esc closes the help, so the help has the keyboard although the main window
// comes up after it, and a window manager hands that window the keyboard. So has the help that the
// main window's menu opens.
TEST_F(Web, TheFirstRunOffersTheHelpWhichHasTheKeyboardAndEscapeCloses) {
  // With this file empty the program asks about the help before the main window comes, so the test
  // uses Launch and answers first.
  program.Folder().Write("配置\\color.ini", "");
  program.Launch();
  program.Answer("是否打开帮助");
  program.WaitForMainWindow();
  const HWND main = program.Main();
  HWND help = program.WaitForWindow(783, 561);
  program.SettleAndPaint();
  SaveScreenshot("help");
  EXPECT_EQ(GetForegroundWindow(), help);
  EXPECT_TRUE(EscapeCloses(help));
  program.Settle();
  EXPECT_EQ(GetForegroundWindow(), main);

  Click(main, TitleButton(main, 1, true));
  const HWND menu =
      program.WaitForWindow([](HWND window) { return platform::ClassNameOf(window) == "#32768"; });
  ASSERT_TRUE(menu);
  const RECT items = platform::ClientRectOf(menu);
  // Five sixths of the height is the middle of the lowest third: of 72 pixels it is 60, between 48
  // and 72.
  Click(menu, {items.right / 2, items.bottom * 5 / 6});  // 帮助, the last of three
  help = program.WaitForWindow(783, 561);
  program.SettleAndPaint();
  EXPECT_EQ(GetForegroundWindow(), help);
  // A click on the main window, beside the help, takes the keyboard there; the help stays open.
  Click(program.Control(kBookTree), {20, 20});
  program.Settle();
  EXPECT_EQ(GetForegroundWindow(), main);
  // The click on the tree left the keyboard with the main window, so the help needs it back before
  // Escape.
  Click(help);
  EXPECT_TRUE(EscapeCloses(help));
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_EQ(program.Quit(), 0u);
}

TEST_F(Web, AMissingHelpDocumentIsTold) {
  program.Folder().Write("配置\\color.ini", "");
  ASSERT_TRUE(platform::RemoveFile(program.Folder().PathOf("帮助.mht")));
  program.Launch();
  program.Answer("是否打开帮助");
  // This second box follows the answer to the first. Once it is answered the start goes on, with a
  // main window and no help window.
  program.Answer("帮助文件不存在！");
  program.WaitForMainWindow();
  EXPECT_FALSE(program.FindWindowOfClass("VelorinHelp"));
}

}  // namespace
}  // namespace test
