/*
 * These tests open the lookup window against a small local web server and check its layout, its
 * history list, its handling of new windows and its behavior without a browser control. The
 * fixture finds the controls by window class and talks to them by messages and clicks. Whether a
 * page was asked for is read from the server's count of requests, and browser events that may not
 * come by themselves are sent straight to the viewer's event sink. Since much of this happens
 * later, through the message loop, most checks wait for a result with a time limit.
 */
#include "app/web/lookup_window.h"

#include <exdispid.h>

#include <gtest/gtest.h>

#include "app/shell/help_window.h"
#include "platform/com.h"
#include "platform/paths.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/html_viewer.h"
#include "platform/ui/list_box.h"
#include "skin/core/module.h"
#include "skin/windows/window_skin.h"
#include "tests/support/desktop.h"
#include "tests/support/web_server.h"

namespace app {
namespace {

using platform::Bounds;
using platform::Form;
using platform::HtmlViewer;
using platform::UiWindow;
using test::WaitUntil;
using Texts = std::vector<std::string>;

struct Owner : Form {
  Owner() : Form({.width = 100, .height = 100}) {}
};

// The form's controls of one class, from the top of the z-order down.
template <typename Unit = UiWindow>
Unit& UnitOf(const Form& form, const wchar_t* className, int index = 0) {
  HWND child = nullptr;
  // Each search goes on after the child found before, so index 0 takes the first match and index 1
  // the next one.
  for (int i = 0; i <= index; ++i) child = FindWindowExW(form.Handle(), child, className, nullptr);
  // The cast is to a reference, so a control of another type throws instead of giving a null
  // pointer.
  return dynamic_cast<Unit&>(*UiWindow::Behind(child));
}

class Lookup : public testing::Test {
 protected:
  // The skin is global and is built once for all tests of the suite, before the first window
  // opens.
  static void SetUpTestSuite() {
    skin::ConstructGlobalWindowSkin();
    skin::InitSkinModuleGlobals();
  }
  static void TearDownTestSuite() { skin::DestroyGlobalWindowSkin(); }
  // Runs before the members are destroyed, so the forms are unloaded while the server still
  // exists.
  ~Lookup() override { Form::UnloadAll(); }

  void Open() { window = Form::Load<LookupWindow>(*owner, server.Address("/start")); }

  HtmlViewer& Viewer() const { return UnitOf<HtmlViewer>(*window, L"VelorinHtmlViewer"); }
  UiWindow& AddressBox() const { return UnitOf(*window, L"Edit"); }
  UiWindow& Button() const { return UnitOf(*window, L"Button"); }
  UiWindow& Clock() const { return UnitOf(*window, L"VelorinTransLabel", 0); }
  UiWindow& Status() const { return UnitOf(*window, L"VelorinTransLabel", 1); }
  platform::ListBox& List() const { return UnitOf<platform::ListBox>(*window, L"ListBox"); }

  Texts History() const {
    Texts items;
    for (int i = 0; i < List().Count(); ++i) items.push_back(List().ItemText(i));
    return items;
  }

  // Waits until the server has counted at least this many requests, and gives false if the time
  // runs out.
  bool Requested(const std::string& path, int times = 1) const {
    return WaitUntil([&] { return server.RequestsFor(path) >= times; });
  }

  // Wine's control has no HTML engine, and so never gets as far as some of its events.
  void Fire(DISPID event, std::vector<VARIANT> lastFirst = {}) const {
    // COM passes the arguments of an event in reverse order, so the first element is the event's
    // last argument.
    DISPPARAMS arguments{.rgvarg = lastFirst.data(), .cArgs = static_cast<UINT>(lastFirst.size())};
    Viewer().EventSink().Invoke(event, IID_NULL, 0, DISPATCH_METHOD, &arguments, nullptr, nullptr,
                                nullptr);
  }

  // Goes to a page and waits for its request, then reports the document as complete, which is what
  // the window's history and status react to. The answer is set up before the address, or the
  // request could arrive first.
  void Visit(const std::string& path) {
    // A page may be visited more than once, so the wait is for one request more than there were
    // before.
    const int before = server.RequestsFor(path);
    server.Answer(path, test::Page("<p>"));
    Viewer().SetAddress(server.Address(path));
    ASSERT_TRUE(Requested(path, before + 1));
    Fire(DISPID_DOCUMENTCOMPLETE);
  }

  // Sends a status text and then a new-window event, and tells whether the window canceled it. The
  // event's arguments carry no address here, so the status text is the one place it can come from.
  bool NewWindowIsRefused(DISPID event, std::size_t argumentCount, const std::string& status) {
    const platform::OwnedBstr text = platform::ToBstr(status);
    std::vector<VARIANT> arguments(1);
    arguments[0].vt = VT_BSTR;
    // The variant borrows the string, which `text` owns and frees; nothing here may clear the
    // variant.
    arguments[0].bstrVal = text.Get();
    Fire(DISPID_STATUSTEXTCHANGE, arguments);

    VARIANT_BOOL cancel = VARIANT_FALSE;
    arguments.assign(argumentCount, {});
    // Cancel is the second argument of both events. In reverse order that is index 0 of 2 for
    // NewWindow2 and index 3 of 5 for NewWindow3.
    arguments[argumentCount - 2].vt = VT_BOOL | VT_BYREF;
    arguments[argumentCount - 2].pboolVal = &cancel;
    Fire(event, arguments);
    return cancel == VARIANT_TRUE;
  }

  // Declared first and so destroyed last, after the window that sends it requests.
  test::WebServer server;
  std::shared_ptr<Owner> owner = Form::Load<Owner>();
  std::shared_ptr<LookupWindow> window;
};

TEST_F(Lookup, TheControlsFollowTheWindowsSize) {
  Open();
  test::Pump();
  EXPECT_EQ(AddressBox().GetBounds(), (Bounds{59, 40, 607, 20}));
  // A height of 0 is the closed history list.
  EXPECT_EQ(List().GetBounds(), (Bounds{59, 61, 607, 0}));
  EXPECT_EQ(Viewer().GetBounds(), (Bounds{0, 64, 750, 328}));
  EXPECT_EQ(Clock().GetBounds(), (Bounds{557, 393, 192, 16}));
  EXPECT_EQ(Button().Left(), 677);  // beside the address box, not over it

  // The viewer grows from 750 to 893 units, by 143, and so do the address box and the list, from
  // 607 to 750. The button moves by the same amount, from 677 to 820.
  window->SetBounds({20, 20, 900, 600});
  EXPECT_EQ(List().GetBounds(), (Bounds{59, 61, 750, 0}));
  EXPECT_EQ(Viewer().GetBounds(), (Bounds{0, 64, 893, 514}));
  EXPECT_EQ(Status().GetBounds(), (Bounds{10, 579, 96, 16}));
  EXPECT_EQ(Clock().GetBounds(), (Bounds{600, 579, 192, 16}));
  EXPECT_EQ(Button().Left(), 820);

  RECT browser{};
  // The browser control's own window is the viewer's child and has to fill it after the change.
  GetClientRect(GetWindow(Viewer().Handle(), GW_CHILD), &browser);
  EXPECT_EQ(browser.right, 893);
  EXPECT_EQ(browser.bottom, 514);
}

TEST_F(Lookup, TheHistoryKeepsFirstVisitsAndLeadsBackToThem) {
  Open();
  ASSERT_TRUE(Requested("/start"));
  EXPECT_TRUE(WaitUntil([&] { return Status().Text() == "正在载入中！"; }));
  for (const char* path : {"/a", "/b", "/a"}) Visit(path);
  // Row 0 is the heading. The second visit to /a adds no row, so the list keeps the order of first
  // visits.
  EXPECT_EQ(History(), (Texts{"历史记录", server.Address("/a"), server.Address("/b")}));
  EXPECT_EQ(AddressBox().Text(), server.Address("/a"));
  EXPECT_EQ(Status().Text(), "载入完毕！");

  test::Click(Button().Handle());
  ASSERT_TRUE(WaitUntil([&] { return List().Height() == 120; }));
  test::Click(Button().Handle());
  // A second click on the button leaves the open list as it is; a click on the page closes it.
  EXPECT_EQ(List().Height(), 120);
  test::SaveScreenshot("lookup_history");
  test::Click(Viewer().Handle(), {700, 300});
  ASSERT_TRUE(WaitUntil([&] { return List().Height() == 0; }));

  test::Click(Button().Handle());
  ASSERT_TRUE(WaitUntil([&] { return List().Height() == 120; }));
  RECT item{};
  // Row 2 is /b. The point clicked lies just inside the lower edge of that row, which also shows
  // that the open list is tall enough to reach it.
  SendMessageW(List().Handle(), LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item));
  test::DoubleClick(List().Handle(), {50, item.bottom - 2});
  // The first request came from Visit, the second from the double click.
  EXPECT_TRUE(Requested("/b", 2));
  EXPECT_EQ(List().Height(), 0);
  EXPECT_EQ(GetFocus(), AddressBox().Handle());
}

TEST_F(Lookup, ClosingRightAfterADoubleClickGoesNowhere) {
  Open();
  Visit("/a");
  SendMessageW(List().Handle(), LB_SETCURSEL, 1, 0);
  // The notification is sent directly and the close follows at once, with no messages handled
  // between them, so a visit put off until later would find its window gone.
  SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(0, LBN_DBLCLK),
               reinterpret_cast<LPARAM>(List().Handle()));
  SendMessageW(window->Handle(), WM_CLOSE, 0, 0);
  window.reset();
  // Visit made the one request there should be; a second is given a second of time to appear.
  EXPECT_FALSE(WaitUntil([&] { return server.RequestsFor("/a") > 1; }, 1000));
}

TEST_F(Lookup, ANewWindowOpensHereAndOnlyForAWebAddress) {
  Open();
  ASSERT_TRUE(Requested("/start"));
  EXPECT_TRUE(NewWindowIsRefused(DISPID_NEWWINDOW2, 2, server.Address("/two")));
  EXPECT_TRUE(Requested("/two"));
  EXPECT_TRUE(NewWindowIsRefused(DISPID_NEWWINDOW3, 5, server.Address("/three")));
  EXPECT_TRUE(Requested("/three"));

  for (const char* status : {"C:\\windows\\notepad.exe", "file:///C:/", "about:blank", ""}) {
    // The new window is canceled for these too, but the viewer must stay on the last web page.
    EXPECT_TRUE(NewWindowIsRefused(DISPID_NEWWINDOW2, 2, status));
    // Leaves time for a wrong navigation to begin before the address is checked.
    test::Pump(100);
    EXPECT_EQ(Viewer().Address(), server.Address("/three")) << status;
  }
}

TEST_F(Lookup, WithoutTheBrowserControlTheWindowStillOpensAndCloses) {
  // An object that is no class factory takes the place of the control's.
  platform::ComPtr<IStream> impostor;
  // A stream stands in for the class factory. It does not offer the factory's interface, so
  // creating the control fails.
  CreateStreamOnHGlobal(nullptr, TRUE, impostor.Receive());
  DWORD registration = 0;
  CoRegisterClassObject(CLSID_WebBrowser, impostor.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                        &registration);
  Open();
  // Revoked as soon as the window is open, so that later tests get the real control.
  CoRevokeClassObject(registration);
  // Makes sure that the control is really missing, without which the rest would prove nothing.
  ASSERT_EQ(GetWindow(Viewer().Handle(), GW_CHILD), nullptr);

  // Resizing, focus, keys and the address each normally involve the control, and have to do
  // without it here. A key that is not used is reported as false, so that it goes its usual way.
  window->SetWidth(800);
  Viewer().Focus();
  MSG key{.hwnd = Viewer().Handle(), .message = WM_KEYDOWN, .wParam = VK_TAB};
  EXPECT_FALSE(Viewer().PreviewKey(key));
  EXPECT_EQ(Viewer().Address(), "");
  window->Close();
  EXPECT_TRUE(WaitUntil([&] { return !window->Exists(); }));
}

TEST_F(Lookup, TheHelpWindowLoadsItsDocument) {
  const auto help = Form::Load<HelpWindow>(*owner, platform::ProgramFolder() + "\\帮助.mht");
  const auto& viewer = UnitOf<HtmlViewer>(*help, L"VelorinHtmlViewer");
  // Compares just the end of the address, since what comes before it depends on where the
  // program's folder lies.
  EXPECT_TRUE(WaitUntil([&] { return viewer.Address().ends_with("帮助.mht"); }))
      << viewer.Address();
}

}  // namespace
}  // namespace app
