// Uses the program for a long while: opens and closes every window, types into a chapter and
// changes the theme, round after round, and checks that the GDI objects, windows, handles and
// memory it holds level off. The program runs in this process, so that its GDI objects can be
// counted (the system's own count says nothing under Wine); a second thread drives it with the
// mouse and the keyboard as a person would. The first start copies this program into a fresh
// folder, which the program then takes as its home, and runs it there.
#include <windows.h>

#include <colordlg.h>
#include <commctrl.h>
#include <psapi.h>
#include <shlobj.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/program.h"
#include "app/shell/top_windows.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/ui/tray_icon.h"
#include "platform/window.h"
#include "stress/common.h"
#include "tests/e2e/program.h"
#include "tests/support/desktop.h"
#include "tests/support/queue_look.h"
#include "tests/support/scratch_folder.h"

namespace {

using platform::ClassNameOf;

constexpr char kInFolder[] = "--in-folder";
constexpr char kDialogClass[] = "#32770";
constexpr int kCharactersPerRound = 100;
// How much the last part of the run may hold beyond the first.
constexpr int kGdiSlack = 6, kWindowSlack = 4, kHandleSlack = 12;
constexpr double kMemorySlackMb = 4;

struct Figures {
  int gdi = 0;
  int windows = 0;
  int handles = 0;
  double memoryMb = 0;
};

// What the program holds now, for the whole process.
Figures Measure() {
  Figures figures;
  figures.gdi = test::CountGdiObjects();
  const DWORD self = GetCurrentProcessId();
  for (const app::TopWindow& top : app::ListTopWindows()) {
    if (top.processId != self) continue;
    ++figures.windows;
    EnumChildWindows(
        top.window,
        [](HWND, LPARAM count) WINAPI {
          ++*reinterpret_cast<int*>(count);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&figures.windows));
  }
  // Wine counts neither handles nor private bytes for GetProcessHandleCount and
  // GetProcessMemoryInfo, so both are found out here.
  constexpr UINT_PTR kHandleStep = 4, kLastHandle = 0x10000;
  for (UINT_PTR handle = kHandleStep; handle <= kLastHandle; handle += kHandleStep) {
    DWORD flags = 0;
    if (GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags)) ++figures.handles;
  }
  std::size_t committed = 0;
  MEMORY_BASIC_INFORMATION region{};
  for (auto* at = static_cast<const char*>(nullptr);
       VirtualQuery(at, &region, sizeof region) == sizeof region; at += region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) committed += region.RegionSize;
    if (region.RegionSize == 0) break;
  }
  figures.memoryMb = static_cast<double>(committed) / (1024 * 1024);
  return figures;
}

// Animations, such as a title button's glow, hold a few objects for a moment; what a leak holds
// stays. So the least of a few looks counts.
Figures SteadyFigures() {
  constexpr int kLooks = 3, kApartMs = 150;
  Figures least = Measure();
  for (int look = 1; look < kLooks; ++look) {
    Sleep(kApartMs);
    const Figures now = Measure();
    least = {std::min(least.gdi, now.gdi), std::min(least.windows, now.windows),
             std::min(least.handles, now.handles), std::min(least.memoryMb, now.memoryMb)};
  }
  return least;
}

// A picture to drop onto 更换背景: a small BMP file of one colour.
std::string PlainBitmap(COLORREF color) {
  constexpr int kWidth = 64, kHeight = 40;
  const BITMAPINFOHEADER info{sizeof info, kWidth, kHeight, 1, 32, BI_RGB};
  const DWORD pixelBytes = kWidth * kHeight * 4;
  const BITMAPFILEHEADER file{.bfType = 0x4D42,
                              .bfSize = sizeof file + sizeof info + pixelBytes,
                              .bfOffBits = sizeof file + sizeof info};
  std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
  bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
  const DWORD pixel = GetBValue(color) | GetGValue(color) << 8 | GetRValue(color) << 16;
  for (int i = 0; i < kWidth * kHeight; ++i) bytes.append(reinterpret_cast<const char*>(&pixel), 4);
  return bytes;
}

// Asked of the program's thread with WM_NULL, from this process itself: the input and posted
// messages still in its queue.
std::atomic<UINT> queueHeld = 0;
LRESULT CALLBACK LookAtQueue(int code, WPARAM sent, LPARAM message) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(message);
  if (code == HC_ACTION && call->message == WM_NULL && call->wParam == test::kQueueQuestion)
    queueHeld = HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE));
  return CallNextHookEx(nullptr, code, sent, message);
}

// The program's windows as this thread sees them from beside it.
class Desk {
 public:
  explicit Desk(std::string folder) : folder_(std::move(folder)) {}

  std::string Read(const std::string& name) const {
    return platform::ReadWholeFile(folder_ + "\\" + name).value_or("");
  }
  std::vector<HWND> Windows() const {
    std::vector<HWND> windows;
    for (const app::TopWindow& top : app::ListTopWindows()) {
      if (top.processId == GetCurrentProcessId() && IsWindowVisible(top.window))
        windows.push_back(top.window);
    }
    return windows;
  }
  HWND Main() const { return main_; }
  HWND Control(POINT corner) const { return test::ControlAt(main_, corner); }

  [[nodiscard]] bool WaitForMainWindow() {
    const bool up = test::WaitUntil([&] {
      const std::vector<HWND> windows = Windows();
      const auto found = std::ranges::find(windows, "Velorin", ClassNameOf);
      main_ = found == windows.end() ? nullptr : *found;
      return main_ && std::ranges::count(windows, "VelorinSplash", ClassNameOf) == 0;
    });
    if (up && !queueLook_) {
      queueLook_.Reset(SetWindowsHookExW(WH_CALLWNDPROC, LookAtQueue, nullptr,
                                         GetWindowThreadProcessId(main_, nullptr)));
    }
    Settle();
    return up;
  }
  // Returns when the program has dealt with all the input so far. Prompt answers alone do not
  // tell: a thread takes a sent message before the input in its queue, and between two quick keys
  // it answers at once. So the program's own thread is asked what its queue still holds.
  void Settle() const {
    int prompt = 0;
    (void)test::WaitUntil(
        [&] {
          const ULONGLONG asked = GetTickCount64();
          queueHeld = 0;
          SendMessageTimeoutW(main_, WM_NULL, test::kQueueQuestion, 0, 0, 5000, nullptr);
          const bool idle = GetTickCount64() - asked <= 20 && queueHeld == 0;
          prompt = idle ? prompt + 1 : 0;
          return prompt == 3;
        },
        60'000);  // a busy program is not at fault
  }
  // The first visible window that is not the main window and passes the test.
  HWND WaitForWindow(const std::function<bool(HWND)>& wanted) const {
    HWND found = nullptr;
    (void)test::WaitUntil([&] {
      for (const HWND window : Windows()) {
        if (!found && window != main_ && wanted(window)) found = window;
      }
      return found != nullptr;
    });
    Settle();
    return found;
  }
  HWND WaitForSize(int width, int height) const {
    return WaitForWindow([&](HWND window) {
      const RECT rect = platform::WindowRectOf(window);
      return platform::Width(rect) == width && platform::Height(rect) == height;
    });
  }
  HWND WaitForClass(std::string_view name) const {
    return WaitForWindow([&](HWND window) { return ClassNameOf(window) == name; });
  }
  [[nodiscard]] bool Close(HWND window) const {
    PostMessageW(window, WM_CLOSE, 0, 0);
    const bool closed =
        test::WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); });
    Settle();
    return closed;
  }
  void ChooseInOpenMenu(int position) const {
    const HWND menu = WaitForClass("#32768");
    for (int i = 0; i <= position; ++i) test::Press({VK_DOWN});
    test::Press({VK_RETURN});
    (void)test::WaitUntil([&] { return !IsWindowVisible(menu); });
    Settle();
  }
  void Answer(HWND box, int button) const {
    const HWND wanted = GetDlgItem(box, button);
    test::Click(wanted ? wanted : GetDlgItem(box, IDCANCEL));
    (void)test::WaitUntil([&] { return !IsWindow(box); });
    Settle();
  }

 private:
  std::string folder_;
  HWND main_ = nullptr;
  platform::Owned<HHOOK, UnhookWindowsHookEx> queueLook_;
};

// The leftmost title button of the main window.
POINT MainMenuButton(HWND window) {
  constexpr int kMargin = 2, kButton = 26, kGap = 1, kClose = 38;
  const DWORD style = platform::StyleOf(window);
  int strip = kMargin + kClose + kGap + kButton + kGap;
  if (style & WS_MAXIMIZEBOX) strip += kButton + kGap;
  if (style & WS_MINIMIZEBOX) strip += kButton + kGap;
  return {platform::ClientRectOf(window).right - strip + 1 + kMargin + kButton / 2, 10};
}

class Soak {
 public:
  Soak(Desk& desk, stress::Verdict& verdict) : desk_(desk), verdict_(verdict) {}

  void OpenAndCloseEveryWindow();
  void TypeIntoTheChapter(int round);
  void ChangeTheTheme(int change);

 private:
  bool Expect(bool condition, const std::string& what) { return verdict_.Check(condition, what); }
  void OpenFromMainMenu(int position) {
    test::Click(desk_.Main(), MainMenuButton(desk_.Main()));
    desk_.ChooseInOpenMenu(position);
  }

  Desk& desk_;
  stress::Verdict& verdict_;
  int typed_ = 0;
};

void Soak::OpenAndCloseEveryWindow() {
  test::Click(desk_.Control(test::kInfoButton));
  const HWND info = desk_.WaitForSize(714, 515);
  Expect(info, "the info window did not open");
  if (info) {
    test::Click(info, {18, GetSystemMetrics(SM_CYMENU) / 2});  // its menu of templates
    desk_.ChooseInOpenMenu(0);
    const HWND editor = desk_.WaitForSize(357, 280);
    Expect(editor && desk_.Close(editor), "the template editor did not open and close");
    Expect(desk_.Close(info), "the info window did not close");
  }
  for (const POINT button : {test::kFindButton, test::kLookupButton}) {
    test::Click(desk_.Control(button));
    const HWND window = desk_.WaitForWindow([](HWND) { return true; });
    Expect(window && desk_.Close(window), "the find or look-up window did not open and close");
  }
  OpenFromMainMenu(2);
  const HWND help = desk_.WaitForClass("VelorinHelp");
  Expect(help && desk_.Close(help), "the help window did not open and close");
  OpenFromMainMenu(1);
  const HWND about = desk_.WaitForClass(kDialogClass);
  Expect(about, "关于 showed nothing");
  if (about) desk_.Answer(about, IDOK);
  // To the tray and back, once by the icon and once by its menu.
  for (const UINT click : {WM_LBUTTONDBLCLK, WM_RBUTTONUP}) {
    PostMessageW(desk_.Main(), WM_CLOSE, 0, 0);
    const HWND question = desk_.WaitForClass(kDialogClass);
    Expect(question, "closing did not ask about the tray");
    if (!question) return;
    desk_.Answer(question, IDOK);
    PostMessageW(desk_.Main(), platform::TrayIcon::kCallbackMessage, 1, click);
    if (click == WM_RBUTTONUP) desk_.ChooseInOpenMenu(0);
    Expect(test::WaitUntil([&] { return IsWindowVisible(desk_.Main()); }),
           "the tray did not give the window back");
    desk_.Settle();
  }
}

// The start of a text's last line, to tell in a fault.
std::string LastLineOf(const std::string& text) {
  constexpr std::size_t kShown = 12;
  std::wstring last = platform::ToWide(text);
  if (last.ends_with(L"\r\n")) last.resize(last.size() - 2);
  if (const std::size_t lineBreak = last.rfind(L'\n'); lineBreak != std::wstring::npos)
    last.erase(0, lineBreak + 1);
  return platform::FromWide(last.substr(0, kShown)) + (last.size() > kShown ? "…" : "");
}

void Soak::TypeIntoTheChapter(int round) {
  const HWND editor = desk_.Control(test::kChapterEditor);
  test::Click(editor);
  test::Press({VK_CONTROL, VK_END});
  desk_.Settle();
  // Typing starts only once the caret is seen at the end.
  const auto length = static_cast<DWORD>(platform::ToWide(platform::TextOf(editor)).size());
  DWORD start = 0, end = 0;
  SendMessageW(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  if (!Expect(start == length && end == length,
              "after Ctrl+End the caret is at " + std::to_string(start) + "-" +
                  std::to_string(end) + " of " + std::to_string(length) + " characters")) {
    return;
  }
  std::string line = "第" + std::to_string(round) + "回";
  while (platform::ToWide(line).size() < kCharactersPerRound - 1) line += "山路上的雪没过了脚踝，";
  line = platform::FromWide(platform::ToWide(line).substr(0, kCharactersPerRound - 1)) + "\r";
  test::Type(line);
  // What a writer does to a line just typed, leaving it as it was: undo it and take the undo back,
  // cut its end and paste it again, undo the paste and take that back too.
  test::Press({VK_CONTROL, 'Z'});
  test::Press({VK_CONTROL, 'Z'});
  for (int i = 0; i < 4; ++i) test::Press({VK_SHIFT, VK_LEFT});
  test::Press({VK_CONTROL, 'X'});
  test::Press({VK_CONTROL, 'V'});
  test::Press({VK_CONTROL, 'Z'});
  test::Press({VK_CONTROL, 'Z'});
  desk_.Settle();
  typed_ += kCharactersPerRound;
  // The editor ends each typed line with CR LF.
  const std::size_t wanted = typed_ + typed_ / kCharactersPerRound;
  const std::string text = platform::TextOf(editor);
  const std::size_t shown = platform::ToWide(text).size();
  Expect(shown == wanted, "the chapter holds " + std::to_string(shown) + " characters, not " +
                              std::to_string(wanted));
  const std::string typedLine = line.substr(0, line.size() - 1) + "\r\n";
  Expect(text.ends_with(typedLine),
         "the line typed is not as it was typed: the chapter ends with \"" + LastLineOf(text) +
             "\" where \"" + LastLineOf(typedLine) + "\" was typed");
}

void Soak::ChangeTheTheme(int change) {
  const COLORREF color = RGB(change * 37 % 256, change * 91 % 256, change * 53 % 256);
  if (change % 2 == 0) {
    test::Click(desk_.Control(test::kSkinColorPicker));
    const HWND chooser = desk_.WaitForClass(kDialogClass);
    Expect(chooser, "the colour picker did not open");
    if (!chooser) return;
    for (const auto& [id, part] : {std::pair{COLOR_RED, GetRValue(color)},
                                   {COLOR_GREEN, GetGValue(color)},
                                   {COLOR_BLUE, GetBValue(color)}}) {
      SetDlgItemInt(chooser, id, part, FALSE);
    }
    desk_.Answer(chooser, IDOK);
    Expect(platform::Contains(desk_.Read("配置\\color.ini"), "a1=1"), "a colour was not taken");
  } else {
    const test::ScratchFolder elsewhere;
    elsewhere.Write("底.bmp", PlainBitmap(color));
    const std::string path = elsewhere.PathOf("底.bmp");
    const DROPFILES header{.pFiles = sizeof header};
    const HGLOBAL drop = GlobalAlloc(GMEM_FIXED, sizeof header + path.size() + 2);
    auto* bytes = static_cast<char*>(drop);
    std::memcpy(bytes, &header, sizeof header);
    std::memcpy(bytes + sizeof header, path.c_str(), path.size() + 1);
    bytes[sizeof header + path.size() + 1] = '\0';
    PostMessageW(desk_.Control(test::kBackgroundPanel), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(drop), 0);
    desk_.Settle();
    Expect(platform::Contains(desk_.Read("配置\\color.ini"), "a1=2"), "a picture was not taken");
  }
}

Figures MedianOf(std::vector<Figures> part) {
  const auto median = [&](auto field) {
    std::ranges::sort(part, {}, field);
    return std::invoke(field, part[part.size() / 2]);
  };
  return {median(&Figures::gdi), median(&Figures::windows), median(&Figures::handles),
          median(&Figures::memoryMb)};
}

// Compares rounds that end in the same theme: a picture holds more objects than a colour.
void Compare(const std::vector<Figures>& seen, stress::Verdict& verdict) {
  const std::size_t part = std::max<std::size_t>(1, seen.size() / 10);
  const Figures first = MedianOf({seen.begin(), seen.begin() + part});
  const Figures last = MedianOf({seen.end() - part, seen.end()});
  std::printf("Medians of the first and the last %zu of %zu rounds that end in a colour theme:\n",
              part, seen.size());
  std::printf("  GDI objects %8d -> %8d  (slack %d)\n", first.gdi, last.gdi, kGdiSlack);
  std::printf("  windows     %8d -> %8d  (slack %d)\n", first.windows, last.windows, kWindowSlack);
  std::printf("  handles     %8d -> %8d  (slack %d)\n", first.handles, last.handles, kHandleSlack);
  std::printf("  memory MB   %8.1f -> %8.1f  (slack %.0f)\n", first.memoryMb, last.memoryMb,
              kMemorySlackMb);
  verdict.Check(last.gdi <= first.gdi + kGdiSlack, "GDI objects grow");
  verdict.Check(last.windows <= first.windows + kWindowSlack, "windows grow");
  verdict.Check(last.handles <= first.handles + kHandleSlack, "handles grow");
  verdict.Check(last.memoryMb <= first.memoryMb + kMemorySlackMb, "memory grows");
}

void Drive(const std::string& folder, int rounds, stress::Verdict& verdict) {
  Desk desk(folder);
  if (!verdict.Check(desk.WaitForMainWindow(), "the main window did not come")) return;
  const HWND tree = desk.Control(test::kBookTree);
  SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  const auto rowHeight = static_cast<int>(SendMessageW(tree, TVM_GETITEMHEIGHT, 0, 0));
  test::DoubleClick(tree, {50, 2 + rowHeight + rowHeight / 2});
  desk.Settle();

  Soak soak(desk, verdict);
  std::vector<Figures> seen;
  int themes = 0;
  for (int round = 1; round <= rounds; ++round) {
    soak.OpenAndCloseEveryWindow();
    soak.TypeIntoTheChapter(round);
    if (round % 2 == 0) soak.ChangeTheTheme(++themes);
    desk.Settle();
    const Figures now = SteadyFigures();
    // The first rounds make what lives for the rest of the run; changes alternate from a picture.
    if (themes >= 2 && themes % 2 == 0) seen.push_back(now);
    if (round % 10 == 0 || round == 1) {
      std::printf("  round %3d: %d GDI objects, %d windows, %d handles, %.1f MB, %.0f s\n", round,
                  now.gdi, now.windows, now.handles, now.memoryMb, stress::ElapsedMs() / 1000);
    }
  }
  std::printf(
      "%d rounds: every window opened and closed %d times, %d characters typed, "
      "%d theme changes\n",
      rounds, rounds, rounds * kCharactersPerRound, themes);
  if (seen.size() >= 2) Compare(seen, verdict);

  PostMessageW(desk.Main(), WM_CLOSE, 0, 0);
  if (const HWND tray = desk.WaitForClass(kDialogClass)) desk.Answer(tray, IDCANCEL);
}

// Run in the copy: the program on this thread, its driver on another.
int RunAndDrive(int rounds) {
  stress::Verdict verdict;
  const std::string& folder = platform::ProgramFolder();
  std::thread driver(Drive, std::cref(folder), rounds, std::ref(verdict));
  const int code = app::ProgramEntry();
  driver.join();
  verdict.Check(code == 0, "the program ended with " + std::to_string(code));
  return verdict.Finish("stress.soak");
}

// Copies this program where the writer's files can be made, and runs the copy there.
int RunInFolder(int argc, char** argv) {
  const test::ScratchFolder home;
  const std::string copy = home.PathOf("Velorin.exe");
  const std::string help = platform::ParentFolder(platform::ProgramFolder()) + "帮助.mht";
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  if (!CopyFileA(self, copy.c_str(), FALSE) ||
      !CopyFileA(help.c_str(), home.PathOf("帮助.mht").c_str(), FALSE)) {
    std::printf("stress.soak: FAIL (could not copy the program)\n");
    return 1;
  }
  home.Write("配置\\color.ini", "[第几次]\r\n次数=1\r\n");
  home.Write("配置\\network.ini", "[lookup]\r\nstart_page=http://127.0.0.1:9/\r\n");
  home.Write("配置\\a1.ini", "[章节]\r\n0=甲^^-1\r\n1=一^甲^0\r\n[次数]\r\n次数1=3\r\n");
  home.Write("配置\\a2.ini", "[章节]\r\n0=" + home.PathOf("书籍\\甲") +
                                 "^^-1\r\n1=" + home.PathOf("书籍\\甲\\一.txt") + "^" +
                                 home.PathOf("书籍\\甲") + "^0\r\n[次数]\r\n次数1=3\r\n");
  home.Write("书籍\\甲\\一.txt", "");

  std::string line = "\"" + copy + "\" " + kInFolder;
  for (int i = 1; i < argc; ++i) line += std::string(" ") + argv[i];
  STARTUPINFOA startup{.cb = sizeof startup, .dwFlags = STARTF_USESTDHANDLES};
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(copy.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &started)) {
    std::printf("stress.soak: FAIL (could not start the copy)\n");
    return 1;
  }
  WaitForSingleObject(started.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(started.hProcess, &code);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return static_cast<int>(code);
}

}  // namespace

int main(int argc, char** argv) {
  const stress::Options options(argc, argv);
  const int rounds = options.Integer("rounds", 100);
  if (argc < 2 || std::string(argv[1]) != kInFolder) {
    std::printf("Opening every window, typing and changing the theme for %d rounds\n", rounds);
    std::fflush(stdout);
    return RunInFolder(argc, argv);
  }
  return RunAndDrive(rounds);
}
