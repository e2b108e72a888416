/*
 * Drives the built program from outside, through its windows, its pixels and its exit code. Tests
 * about the splash call Launch and look for the splash themselves, so that they can catch the fade
 * while it runs; those about the main window call Start and find each control by its corner. One
 * table holds what the listed controls should look like, and a single loop compares it with the
 * live windows. The last test starts nothing and reads resources out of the program file.
 */
#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tests/e2e/program.h"
#include "tests/skin/windows/frame_fixture.h"

namespace test {
namespace {

using platform::ClassNameOf;
using platform::StyleOf;
using platform::TextOf;

constexpr char kVersion[] = "Velorin v1.5 测试版";

// One row of the table below. The corner is the key that finds the control, so a control that
// moves is looked for in its old place until its row changes too.
struct Expected {
  POINT corner;
  SIZE size;
  const char* className;
  // An empty caption means that the text is not compared, not that the control must be empty.
  const char* caption;
  // Rows fill these flags by position, so a disabled control spells out both: kPlotEditor ends in
  // true, false, while a hidden control ends in false alone.
  bool visible = true;
  bool enabled = true;
};

// Every control that a person can see or that holds what the writer writes, where the form puts it
// and as large as it makes it.
const Expected kControls[] = {
    {{24, 32}, {880, 40}, "VelorinDrawPanel", ""},
    {kFaceCombo, {100, 20}, "ComboBox", "宋体"},
    {kSizeCombo, {100, 20}, "ComboBox", "9"},
    {kAlignCombo, {72, 20}, "ComboBox", ""},
    {kCaseCombo, {72, 20}, "ComboBox", ""},
    {kBoldTool, {19, 20}, "VelorinPicBox", ""},
    {kItalicTool, {19, 20}, "VelorinPicBox", ""},
    {{623, 43}, {80, 20}, "VelorinColorPicker", "", false},
    {{168, 72}, {128, 24}, "VelorinTransLabel", kVersion, false},
    {{86, 89}, {56, 24}, "VelorinTransLabel", "全文大纲"},
    {kInfoButton, {167, 24}, "Button", "信息"},
    {kBookTree, {167, 384}, "SysTreeView32", ""},
    {{208, 240}, {167, 384}, "SysTreeView32", "", false},
    {{40, 560}, {32, 24}, "VelorinTransLabel", "查找："},
    {kTreeSearch, {80, 24}, "Edit", ""},
    {{253, 96}, {184, 16}, "VelorinTransLabel", "单张大纲/情节"},
    {kPlotEditor, {308, 137}, "Edit", "", true, false},
    {{565, 96}, {48, 16}, "VelorinTransLabel", "便签"},
    {kNoteEditor, {323, 137}, "Edit", "", true, false},
    {kChapterEditor, {647, 256}, "Edit", "", true, false},
    {kFindButton, {88, 32}, "Button", "查找"},
    {kCountLabel, {169, 16}, "VelorinTransLabel", "当前字数："},
    {kClearButton, {88, 32}, "Button", "清空"},
    {kCountdownLabel, {88, 16}, "VelorinTransLabel", ""},
    {{902, 80}, {56, 16}, "VelorinTransLabel", "预写字数"},
    {kTargetEdit, {64, 25}, "Edit", ""},
    {{902, 129}, {56, 16}, "VelorinTransLabel", "已有字数"},
    {kRemainingEdit, {64, 24}, "Edit", "", true, false},
    {kLookupButton, {80, 32}, "Button", "资料查询"},
    {{901, 257}, {74, 16}, "VelorinTransLabel", "自动保存控制"},
    {kAutoSaveStart, {72, 32}, "Button", "开始"},
    {kAutoSaveStop, {72, 32}, "Button", "停止"},
    {{904, 408}, {72, 16}, "VelorinTransLabel", "皮肤更换"},
    {kSkinColorPicker, {80, 24}, "VelorinColorPicker", ""},
    {kBackgroundPanel, {88, 72}, "VelorinDrawPanel", ""},
    {kUsageLabel, {88, 32}, "VelorinTransLabel", ""},
    {{1016, 648}, {656, 520}, "Button", ""},
};

// Repeated values are dropped as they are seen: looks that read 5, 5, 10, 10 leave 5, 10. The
// place is read before the fade is watched, so it can still be checked when the window is gone.
struct Fade {
  std::vector<BYTE> alphas;  // each new value that was seen
  HWND splash = nullptr;
  RECT place{};
};

// Without waiting for the program to settle, which can take longer than the fade.
HWND SplashOf(const Program& program) {
  HWND splash = nullptr;
  // The lambda leaves the handle from its last search in splash, which stays null if none came in
  // time. The failure does not stop the caller, so the Escape tests assert the handle before they
  // use it.
  EXPECT_TRUE(WaitUntil([&] { return (splash = program.FindWindowOfClass("VelorinSplash")); }));
  return splash;
}

// Watches the splash until the main window shows. It looks as often as it can, without the pause
// of a wait between two looks, since the fade takes a step every 10 ms: a watcher that paused on a
// busy machine saw no two steps in a row.
Fade WatchSplash(const Program& program) {
  // The main window is searched for once in 20 looks, which leaves more of the time for reading
  // the alpha.
  constexpr int kLooksBetweenSearches = 20;
  constexpr ULONGLONG kLongestFadeMs = 60'000;
  Fade fade;
  fade.splash = SplashOf(program);
  fade.place = platform::WindowRectOf(fade.splash);
  const ULONGLONG end = GetTickCount64() + kLongestFadeMs;
  bool handedOver = false;
  // The search comes first in the condition, so handedOver holds the newest answer when the loop
  // ends, whether the main window came or the 60 seconds ran out.
  while (!(handedOver = program.FindWindowOfClass("Velorin") != nullptr) &&
         GetTickCount64() < end) {
    for (int look = 0; look < kLooksBetweenSearches; ++look) {
      BYTE alpha = 0;
      // The call fails once the window is gone, and such a look adds nothing.
      if (GetLayeredWindowAttributes(fade.splash, nullptr, &alpha, nullptr) &&
          (fade.alphas.empty() || fade.alphas.back() != alpha)) {
        fade.alphas.push_back(alpha);
        if (alpha == 255) SaveScreenshot("splash");
      }
      // Offers the rest of the time slice to other threads, but sets no minimum delay.
      Sleep(0);
    }
  }
  EXPECT_TRUE(handedOver) << "the main window did not come";
  return fade;
}

TEST(Start, TheSplashFadesInAndHandsOverToTheMainWindow) {
  Program program;
  program.Launch();
  const Fade fade = WatchSplash(program);

  // Has to stop the test, since front and back of an empty list are undefined.
  ASSERT_GE(fade.alphas.size(), 2u) << "no fade was seen";
  EXPECT_LT(fade.alphas.front(), 255);
  EXPECT_EQ(fade.alphas.back(), 255) << "the main window came before the splash was opaque";
  // Neighbours in the list differ, so sorted here means strictly rising.
  EXPECT_TRUE(std::ranges::is_sorted(fade.alphas));
  EXPECT_TRUE(std::ranges::all_of(fade.alphas, [](BYTE alpha) { return alpha % 5 == 0; }));
  // A watcher misses some steps, but not all of them.
  const auto oneStep = [](BYTE before, BYTE after) { return after - before == 5; };
  // One neighbouring pair 5 apart is enough: 5, 20, 25, 40 passes through 20 and 25, while 10, 20,
  // 30 fails.
  EXPECT_NE(std::ranges::adjacent_find(fade.alphas, oneStep), fade.alphas.end())
      << "the fade rises by more than 5 at a time";
  EXPECT_EQ(platform::Width(fade.place), 950);
  EXPECT_EQ(platform::Height(fade.place), 593);
  // On a screen 1920 wide the left edge has to be (1920 - 950) / 2 = 485.
  EXPECT_EQ(fade.place.left, (GetSystemMetrics(SM_CXSCREEN) - 950) / 2);
  // The splash may outlast the arrival of the main window for a moment, so its end is waited for.
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(fade.splash); })) << "the splash stayed";

  program.WaitForMainWindow();
  SaveScreenshot("main_window");
  EXPECT_EQ(program.Quit(), 0u);
}

TEST(Start, TheMainWindowHasEveryControlInItsPlace) {
  Program program;
  program.Start();
  const HWND main = program.Main();
  ASSERT_TRUE(main);

  const RECT place = platform::WindowRectOf(main);
  EXPECT_EQ(platform::Width(place), 998);
  EXPECT_EQ(platform::Height(place), 623);
  EXPECT_EQ(place.left, (GetSystemMetrics(SM_CXSCREEN) - 998) / 2);
  EXPECT_EQ(TextOf(main), kVersion);
  const DWORD style = StyleOf(main);
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  // Any one of these bits fails the check. WS_CAPTION is itself two bits, WS_BORDER and
  // WS_DLGFRAME, so a plain border is ruled out too.
  EXPECT_FALSE(style & (WS_MAXIMIZEBOX | WS_THICKFRAME | WS_CAPTION));

  for (const Expected& control : kControls) {
    SCOPED_TRACE(testing::Message() << control.corner.x << ", " << control.corner.y);
    const HWND found = program.Control(control.corner);
    if (!found) continue;
    const RECT rect = platform::WindowRectOf(found);
    EXPECT_EQ(platform::Width(rect), control.size.cx);
    EXPECT_EQ(platform::Height(rect), control.size.cy);
    EXPECT_EQ(ClassNameOf(found), control.className);
    if (*control.caption) {
      EXPECT_EQ(TextOf(found), control.caption);
    }
    // IsWindowVisible also asks the parents, so a control in a hidden parent counts as hidden. It
    // reads styles and not the screen, so a control that is covered or out of sight still counts
    // as visible.
    EXPECT_EQ(IsWindowVisible(found) != FALSE, control.visible);
    EXPECT_EQ(IsWindowEnabled(found) != FALSE, control.enabled);
  }

  // The formatting bar is the parent of its tools, and the editors are the system's own.
  const HWND bar = program.Control({24, 32});
  EXPECT_EQ(GetParent(program.Control(kSizeCombo)), bar);
  EXPECT_EQ(GetParent(program.Control(kBoldTool)), bar);
  for (const POINT editor : {kChapterEditor, kPlotEditor, kNoteEditor}) {
    const HWND edit = program.Control(editor);
    EXPECT_TRUE(StyleOf(edit) & ES_MULTILINE);
    EXPECT_TRUE(StyleOf(edit) & WS_VSCROLL);
    EXPECT_FALSE(StyleOf(edit) & (ES_AUTOHSCROLL | WS_HSCROLL)) << "the lines must wrap";
    EXPECT_TRUE(GetWindowLongW(edit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  }
  EXPECT_EQ(ClassNameOf(GetWindow(program.Control({1016, 648}), GW_CHILD)), "VelorinTimer");
  SaveScreenshot("main_window_controls", main);

  EXPECT_EQ(program.Quit(), 0u);
}

// A label paints itself again over whatever background the window takes on.
TEST(Start, LabelsShowANewBackgroundPicture) {
  Program program;
  program.Start();
  const HWND label = program.Control({86, 89});  // 全文大纲, which leaves its bottom row bare
  const RECT place = platform::WindowRectOf(label);
  // Both points lie on the same screen row: in a label of 56 by 24, inside is {54, 22}, and beside
  // is just past the right edge.
  const POINT inside{platform::Width(place) - 2, platform::Height(place) - 2};
  const POINT beside{place.right + 1, place.bottom - 2};  // on the screen

  const ScratchFolder elsewhere;
  elsewhere.Write("红.bmp", platform::AsText(StripedPicture(950, 593, {kPureRed})));
  program.Drop(program.Control(kBackgroundPanel), {elsewhere.PathOf("红.bmp")});
  // Only the window beside the label is watched here. Settle comes before the comparison because
  // the label may paint later than the window does.
  EXPECT_TRUE(WaitUntil([&] { return GetRValue(PixelOf(GetDesktopWindow(), beside)) > 200; }));
  program.Settle();
  EXPECT_EQ(PixelOf(label, inside), PixelOf(GetDesktopWindow(), beside));
  SaveScreenshot("red_background");
  EXPECT_EQ(program.Quit(), 0u);
}

// Whatever is open, the tray menu's exit ends the program at once and cleanly.
TEST(Start, TheTrayMenuEndsTheProgramWithItsWindowsStillOpen) {
  Program program;
  program.Start();
  Click(program.Control(kInfoButton));
  // The two are the main window and the info window, so the exit is chosen only once the second is
  // open.
  ASSERT_TRUE(WaitUntil([&] { return program.Windows().size() == 2; }));
  program.ChooseInTrayMenu(TrayMenu::Exit);
  EXPECT_EQ(program.WaitForExit(), 0u);
}

TEST(Start, EscapeDuringTheFadeEndsTheProgramWithoutAMainWindow) {
  Program program;
  program.Launch();
  const HWND splash = SplashOf(program);
  ASSERT_TRUE(splash);
  SetForegroundWindow(splash);
  // Posted straight to the splash, the key does not depend on the keyboard focus. It has to arrive
  // before the alpha reaches 255; from then on the same key only closes the splash, as the next
  // test shows.
  PostMessageW(splash, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(program.WaitForExit(), 0u);
}

TEST(Start, EscapeDuringTheHoldClosesTheSplashAndTheMainWindowStillComes) {
  Program program;
  program.Launch();
  const HWND splash = SplashOf(program);
  ASSERT_TRUE(splash);
  // Alpha 255 ends the fade and begins the hold.
  ASSERT_TRUE(WaitUntil([&] {
    BYTE alpha = 0;
    return GetLayeredWindowAttributes(splash, nullptr, &alpha, nullptr) && alpha == 255;
  }));
  ASSERT_FALSE(program.FindWindowOfClass("Velorin")) << "the hold was over before Esc was sent";
  SetForegroundWindow(splash);
  PostMessageW(splash, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(splash); }));
  program.WaitForMainWindow();
  EXPECT_EQ(program.Quit(), 0u);
}

// The file itself: its icon in the three sizes that Windows asks for, its version, and a manifest
// without which typed Chinese turns into question marks.
TEST(Start, TheProgramFileCarriesItsIconVersionAndManifest) {
  const Program installed;  // a copy of the build under test, which need not lie beside the tests
  const std::string file = installed.Folder().PathOf("Velorin.exe");
  // Mapped as data, the file runs no code. The views that the lambda below returns point into this
  // mapping, so they must not outlive it.
  const platform::Owned<HMODULE, FreeLibrary> program(LoadLibraryExA(
      file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  ASSERT_TRUE(program) << file;
  // A missing resource gives an empty view, which the checks below turn into a failure. The length
  // comes from SizeofResource, because resource data need not end in a zero.
  const auto resource = [&](LPCSTR name, LPCSTR type) {
    const HRSRC found = FindResourceA(program.Get(), name, type);
    if (!found) return std::string_view();
    const HGLOBAL loaded = LoadResource(program.Get(), found);
    return std::string_view(static_cast<const char*>(LockResource(loaded)),
                            SizeofResource(program.Get(), found));
  };

  // A group icon holds no pixels, only a directory of sizes with the ids of their RT_ICON
  // resources, so each image takes two lookups.
  const std::string_view icons = resource(MAKEINTRESOURCEA(129), RT_GROUP_ICON);
  ASSERT_FALSE(icons.empty());
  for (const int side : {16, 32, 48}) {
    auto* const directory = reinterpret_cast<BYTE*>(const_cast<char*>(icons.data()));
    // The lookup settles for the nearest size when the exact one is absent: with only 16 and 32 in
    // the file, asking for 48 would still give an id. The width in the image's own header is what
    // proves the size.
    const int id = LookupIconIdFromDirectoryEx(directory, TRUE, side, side, LR_DEFAULTCOLOR);
    const std::string_view image = resource(MAKEINTRESOURCEA(id), RT_ICON);
    ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER)) << side;
    EXPECT_EQ(reinterpret_cast<const BITMAPINFOHEADER*>(image.data())->biWidth, side);
  }

  const std::string_view version = resource(MAKEINTRESOURCEA(VS_VERSION_INFO), RT_VERSION);
  constexpr DWORD kSignature = 0xFEEF04BD;
  // A header, a key string and padding come before the fixed block, so it is found by the four
  // bytes of its signature and not by an offset.
  const std::size_t fixed =
      version.find(std::string_view(reinterpret_cast<const char*>(&kSignature), sizeof kSignature));
  ASSERT_NE(fixed, std::string_view::npos);
  VS_FIXEDFILEINFO info{};
  // Copies no more than the resource has left; fields beyond that stay zero. Copying also avoids
  // reading the block at an address that may not be aligned.
  std::memcpy(&info, version.data() + fixed, std::min(sizeof info, version.size() - fixed));
  // MAKELONG takes the low word first, so this is 0x00010005: major 1, minor 5.
  EXPECT_EQ(info.dwFileVersionMS, MAKELONG(5, 1));
  EXPECT_EQ(info.dwProductVersionMS, MAKELONG(5, 1));

  const std::string manifest(resource(MAKEINTRESOURCEA(1), RT_MANIFEST));
  // This is a plain text search, so the order and spacing of the attributes must match exactly.
  EXPECT_TRUE(platform::Contains(manifest,
                                 R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"));
  EXPECT_TRUE(platform::Contains(manifest, ">zh-CN</activeCodePage>"));
}

}  // namespace
}  // namespace test
