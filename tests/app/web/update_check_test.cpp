/*
 * Runs the update check against a local web server and watches what a user would notice: the
 * label's text, the question box and the address handed to the browser. Each test sets the
 * server's answers or the addresses first, then starts the check and waits, since the work goes on
 * in a thread. The end of that thread is seen through a weak pointer to a token that its job
 * holds.
 */
#include "app/web/update_check.h"

#include <shlwapi.h>

#include <gtest/gtest.h>

#include "platform/internet.h"
#include "platform/window.h"
#include "tests/support/desktop.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/web_server.h"

namespace app {
namespace {

using test::Page;
using test::WaitUntil;
using Then = test::WebServer::Then;

// The title ends in a space, which FindWindowW needs to match. With no such box the handle is
// null, IsWindowVisible fails and the result is null, so this can serve as a condition for
// WaitUntil.
HWND Question() {
  const HWND box = FindWindowW(L"#32770", L"提示 ");
  return IsWindowVisible(box) ? box : nullptr;
}

// Members are destroyed in reverse order, so `check` goes first, while the label and the server it
// was given still exist. `settings` reads the server's addresses and so must be declared after it.
class Update : public testing::Test {
 protected:
  Update() {
    server.Answer("/usage", Page("%E6%B5%8F%E8%A7%88 42"));
    server.Answer("/download", Page("下载|v2_网盘"));
    // The default browser of this test's private registry only writes down its address.
    const std::string browser = "cmd.exe /c echo %1>\"" + folder.PathOf("opened") + "\"";
    SHDeleteKeyA(HKEY_CLASSES_ROOT, "http\\shell");
    SHSetValueA(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", nullptr, REG_SZ, browser.c_str(),
                browser.size() + 1);
  }

  void Start() {
    // The thread's copy of the job is the last owner of `token`.
    const auto token = std::make_shared<int>();
    // A further Start loses sight of the job before it, so a test waits for Ends() in between.
    running = token;
    check.Start({settings, "v1", window.Get(), [label = window.Get(), token](const auto& text) {
                   SetWindowTextA(label, text.c_str());
                 }});
  }
  bool Ends() {
    return WaitUntil([&] { return running.expired(); });
  }
  std::string Label() const { return platform::TextOf(window.Get()); }

  test::ScratchFolder folder;
  test::WebServer server;
  UpdateSettings settings{server.Address("/usage"), server.Address("/download"), "_网盘"};
  platform::OwnedWindow window{CreateWindowW(L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 50,
                                             nullptr, nullptr, nullptr, nullptr)};
  std::weak_ptr<int> running;
  UpdateCheck check;
};

TEST_F(Update, OnlyOkOpensTheDownloadPage) {
  // Cancel comes first: the look for the file at the top of the second round then shows that it
  // opened nothing.
  for (const int button : {IDCANCEL, IDOK}) {
    EXPECT_FALSE(folder.Has("opened"));
    Start();
    ASSERT_TRUE(WaitUntil(Question));
    EXPECT_EQ(Label(), "使用次数：42");
    // A WM_COMMAND with only the button's number in it is what a click on that button sends.
    PostMessageW(Question(), WM_COMMAND, button, 0);
    ASSERT_TRUE(Ends());
  }
  EXPECT_TRUE(WaitUntil([&] { return folder.Has("opened"); }));
  // The shell creates the file before echo writes to it, so its content needs a wait of its own.
  EXPECT_TRUE(WaitUntil([&] { return folder.Read("opened") == settings.downloadPage + "\r\n"; }));
}

// The check could not end while its question was open.
TEST_F(Update, NothingIsAskedWithoutASoundPageOfAnotherVersion) {
  const std::string other = Page("下载|v2_网盘。");
  // In turn: the version already running, an error status, a reply one byte short that still holds
  // the whole version, and a page without the marker.
  for (const std::string& reply : {Page("下载|v1_网盘"), Page("下载|v2_网盘", "503 Busy"),
                                   other.substr(0, other.size() - 1), Page("\xFF|\x81")}) {
    server.Answer("/download", reply);
    Start();
    ASSERT_TRUE(Ends()) << reply;
  }
  // One request for each reply shows that the page was fetched each time and then turned down.
  EXPECT_EQ(server.RequestsFor("/download"), 4);
}

TEST_F(Update, OfflineShowsNothingButAMissingPageShowsNoNumber) {
  const UpdateSettings online = settings;
  // The temporary server is gone at the end of this line, so nothing answers at its address any
  // more.
  const std::string gone = test::WebServer().Address("/");
  for (const std::string& address : {std::string(), gone}) {
    settings.usagePage = settings.downloadPage = address;
    Start();
    ASSERT_TRUE(Ends());
    EXPECT_EQ(Label(), "");
  }
  // The usage page still has the dead address from the loop; only the download page can be reached
  // again.
  settings.downloadPage = online.downloadPage;
  Start();
  ASSERT_TRUE(WaitUntil(Question));
  EXPECT_EQ(Label(), "使用次数：");
}

TEST_F(Update, StoppingClosesTheQuestionWithoutAcceptingIt) {
  Start();
  ASSERT_TRUE(WaitUntil(Question));
  check.Stop();
  EXPECT_FALSE(Question());
  ASSERT_TRUE(Ends());
  EXPECT_FALSE(WaitUntil([&] { return folder.Has("opened"); }, 1000));
}

TEST_F(Update, StoppingLeavesARequestBehindAndNothingComesOfIt) {
  auto silent = std::make_unique<test::WebServer>();
  silent->Answer("/", "", Then::StaySilent);
  settings.usagePage = silent->Address("/");
  Start();
  // Stop must come while the request is under way, not before it was sent.
  ASSERT_TRUE(WaitUntil([&] { return silent->RequestsFor("/") == 1; }));
  check.Stop();
  EXPECT_FALSE(running.expired());

  // Losing the server breaks the connection, which lets the waiting job end.
  silent.reset();
  ASSERT_TRUE(Ends());
  EXPECT_EQ(Label(), "");
}

TEST_F(Update, TheShellIsGivenNothingButWebAddresses) {
  folder.Write("run.bat", "echo >\"" + folder.PathOf("ran") + "\"");
  // Handed to the shell, the path of a batch file would run it and create the file `ran`.
  platform::OpenInDefaultBrowser(folder.PathOf("run.bat"));
  EXPECT_FALSE(WaitUntil([&] { return folder.Has("ran"); }, 2000));
}

}  // namespace
}  // namespace app
