#include "tests/e2e/program.h"

#include <commctrl.h>
#include <shlobj.h>

#include <cstring>

#include <gtest/gtest.h>

#include "app/library/tree_store.h"
#include "app/shell/top_windows.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/ui/tray_icon.h"
#include "platform/window.h"
#include "tests/support/queue_look.h"
#include "tests/support/x_server.h"

namespace test {
namespace {

using platform::ClassNameOf;
using platform::TextOf;

constexpr char kDialogClass[] = "#32770";
constexpr char kMenuClass[] = "#32768";

// The hook that answers kQueueQuestion on the thread behind the window; none when the library is
// not beside this program, as for the measures.
HHOOK LookAtQueueOf(HWND window) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path = self;
  path.resize(path.find_last_of(L'\\') + 1);
  static const HMODULE library = LoadLibraryW((path + kQueueLookLibrary).c_str());
  const auto look = library ? reinterpret_cast<LookAtQueueFunction>(reinterpret_cast<void*>(
                                  GetProcAddress(library, kQueueLookFunction)))
                            : nullptr;
  return look ? look(GetWindowThreadProcessId(window, nullptr)) : nullptr;
}

// Whether the thread behind the window answers at once and, asked through the hook, has no input
// or posted message left in its queue.
bool AnswersPromptly(HWND window, bool asking) {
  constexpr ULONGLONG kPromptMs = 20;
  const ULONGLONG asked = GetTickCount64();
  SendMessageTimeoutW(window, WM_NULL, asking ? kQueueQuestion : 0, GetCurrentThreadId(), 0, 5000,
                      nullptr);
  if (GetTickCount64() - asked > kPromptMs) return false;
  MSG answer;
  // A window of a thread without the hook gives no answer: only its promptness tells.
  const bool answered = asking && PeekMessageW(&answer, reinterpret_cast<HWND>(-1), kQueueAnswer,
                                               kQueueAnswer, PM_REMOVE);
  return !answered || answer.wParam == 0;
}

std::vector<HWND> Descendants(HWND window) {
  std::vector<HWND> all;
  if (!window) return all;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM list) WINAPI {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&all));
  return all;
}

// The tests are built one folder below the program, unless they are told to try another build.
std::string ProgramFolderUnderTest() {
  char named[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableA("VELORIN_PROGRAM_FOLDER", named, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return platform::ParentFolder(platform::ProgramFolder());
  std::string folder(named, length);
  if (!folder.ends_with('\\')) folder.push_back('\\');
  return folder;
}

bool Says(HWND box, std::string_view words) {
  return std::ranges::any_of(Descendants(box),
                             [&](HWND child) { return platform::Contains(TextOf(child), words); });
}

}  // namespace

Program::Program() {
  const std::string from = ProgramFolderUnderTest();
  for (const char* file : {"Velorin.exe", "帮助.mht"}) {
    const std::string built = from + file;
    EXPECT_TRUE(CopyFileA(built.c_str(), folder_.PathOf(file).c_str(), FALSE)) << built;
  }
  folder_.Write("配置\\color.ini", "[第几次]\r\n次数=1\r\n");
  folder_.Write("配置\\network.ini", "[lookup]\r\nstart_page=http://127.0.0.1:9/\r\n");
}

Program::~Program() {
  DWORD code = 0;
  if (process_ && !IsRunning()) GetExitCodeProcess(process_.Get(), &code);
  EXPECT_EQ(code, 0u) << "the program crashed";
  Kill();
}

void Program::AddBook(const std::string& name, const std::vector<Chapter>& chapters) const {
  const app::ProgramFiles files(folder_.Path());
  app::TreeStore store(files);
  app::ParallelTrees trees = store.Load();
  app::Branch& names = trees.names.emplace_back(app::Branch{name});
  app::Branch& paths = trees.paths.emplace_back(app::Branch{files.Book(name)});
  for (const Chapter& chapter : chapters) {
    names.children.push_back(chapter.name);
    paths.children.push_back(files.Chapter(name, chapter.name));
    if (!chapter.text.empty())
      folder_.Write("书籍\\" + name + "\\" + chapter.name + ".txt", chapter.text);
  }
  EXPECT_NE(platform::CreateFolderChain(files.Book(name)), platform::FolderResult::Failed);
  EXPECT_TRUE(store.Save(trees).empty());
}

void Program::Launch() {
  STARTUPINFOA startup{.cb = sizeof startup};
  PROCESS_INFORMATION started{};
  ASSERT_TRUE(CreateProcessA(folder_.PathOf("Velorin.exe").c_str(), nullptr, nullptr, nullptr,
                             FALSE, 0, nullptr, nullptr, &startup, &started));
  const platform::OwnedHandle thread(started.hThread);
  process_.Reset(started.hProcess);
}

void Program::Start() {
  Launch();
  WaitForMainWindow();
}

void Program::WaitForMainWindow() {
  main_ = WaitForWindow([](HWND window) { return ClassNameOf(window) == "Velorin"; });
  EXPECT_TRUE(WaitUntil([&] { return !FindWindowOfClass("VelorinSplash"); }));
  queueLook_.Reset(main_ ? LookAtQueueOf(main_) : nullptr);
  Settle();
}

DWORD Program::Quit() {
  PostMessageW(main_, WM_CLOSE, 0, 0);
  Answer("是否缩小至托盘", IDCANCEL);
  return WaitForExit();
}

DWORD Program::WaitForExit() {
  DWORD code = STILL_ACTIVE;
  if (WaitUntil([&] { return !IsRunning(); })) GetExitCodeProcess(process_.Get(), &code);
  return code;
}

void Program::Kill() {
  if (IsRunning()) TerminateProcess(process_.Get(), 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsRunning(); }));
  process_.Reset();
}

bool Program::IsRunning() const {
  return process_ && WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT;
}

HWND Program::Control(POINT corner) const { return ControlAt(main_, corner); }

std::vector<HWND> Program::Windows() const {
  std::vector<HWND> windows;
  const DWORD id = GetProcessId(process_.Get());
  for (const app::TopWindow& top : app::ListTopWindows()) {
    if (top.processId == id && IsWindowVisible(top.window)) windows.push_back(top.window);
  }
  return windows;
}

HWND Program::FindWindowOfClass(std::string_view className) const {
  const std::vector<HWND> windows = Windows();
  const auto found = std::ranges::find(windows, className, ClassNameOf);
  return found == windows.end() ? nullptr : *found;
}

HWND Program::WaitForWindow(const std::function<bool(HWND)>& wanted) const {
  HWND found = nullptr;
  (void)WaitUntil([&] {
    for (const HWND window : Windows()) {
      if (!found && wanted(window)) found = window;
    }
    return found || !IsRunning();
  });
  EXPECT_TRUE(found) << "the window did not come";
  if (found) {
    EXPECT_TRUE(XServerShows(found));
  }
  Settle();
  return found;
}

void Program::WaitUntilShown(HWND window) const {
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(window); })) << "the window was not shown";
  EXPECT_TRUE(XServerShows(window));
  Settle();
}

HWND Program::WaitForWindow(int width, int height) const {
  return WaitForWindow([&](HWND window) {
    const RECT rect = platform::WindowRectOf(window);
    return platform::Width(rect) == width && platform::Height(rect) == height;
  });
}

HWND Program::WaitForBox(std::string_view words) const {
  SCOPED_TRACE(std::string(words));
  return WaitForWindow(
      [&](HWND box) { return ClassNameOf(box) == kDialogClass && Says(box, words); });
}

void Program::Answer(std::string_view words, int button) const {
  const HWND box = WaitForBox(words);
  if (!box) return;
  // Windows gives the only button of a box the number of Cancel.
  const HWND wanted = GetDlgItem(box, button);
  const HWND pressed = wanted ? wanted : GetDlgItem(box, IDCANCEL);
  Click(pressed);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); })) << words;
  Settle();
}

// A program busy for longer (opening a chapter of tens of megabytes, say) is not at fault: the test
// goes on, and its own waits tell.
constexpr int kLongestSettleMs = 60'000;

void Program::Settle() const {
  // A thread takes sent messages before queued input, and paints last of all. Several answers in a
  // row that come at once mean that it has nothing else to do, once its queue is seen empty too:
  // between two quick keys it answers at once.
  constexpr int kPromptAnswers = 3;
  int prompt = 0;
  (void)WaitUntil(
      [&] {
        const std::vector<HWND> windows = Windows();
        const HWND asked = windows.empty() ? main_ : windows[0];
        prompt = AnswersPromptly(asked, static_cast<bool>(queueLook_)) ? prompt + 1 : 0;
        return prompt == kPromptAnswers;
      },
      kLongestSettleMs);
}

void Program::SettleAndPaint() const {
  // A theme change makes the frame stale first and its controls only as the frame paints, so the
  // screen is steady once nothing has waited for paint in several looks in a row.
  const auto waitingForPaint = [&] {
    return std::ranges::any_of(Windows(), [](HWND top) {
      return GetUpdateRect(top, nullptr, FALSE) ||
             std::ranges::any_of(Descendants(top),
                                 [](HWND child) { return GetUpdateRect(child, nullptr, FALSE); });
    });
  };
  constexpr int kSteadyLooks = 3;
  int steady = 0;
  (void)WaitUntil(
      [&] {
        Settle();
        steady = waitingForPaint() ? 0 : steady + 1;
        return steady == kSteadyLooks;
      },
      kLongestSettleMs);
}

POINT Program::TreeRow(int row) const {
  const auto height = static_cast<int>(SendMessageW(Control(kBookTree), TVM_GETITEMHEIGHT, 0, 0));
  return {50, 2 + row * height + height / 2};
}

int Program::TreeItemCount() const {
  return static_cast<int>(SendMessageW(Control(kBookTree), TVM_GETCOUNT, 0, 0));
}

void Program::OpenChapter(int chapter) const {
  const HWND tree = Control(kBookTree);
  SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  DoubleClick(tree, TreeRow(1 + chapter));
  Settle();
}

void Program::ChooseInTreeMenu(int row, TreeMenu item) const {
  RightClick(Control(kBookTree), TreeRow(row));
  ChooseInOpenMenu(static_cast<int>(item));
}

void Program::NewItem(int row, TreeMenu item, std::string_view name) const {
  const auto editing = [&] { return SendMessageW(Control(kBookTree), TVM_GETEDITCONTROL, 0, 0); };
  ChooseInTreeMenu(row, item);
  ASSERT_TRUE(WaitUntil(editing));
  Type(name);
  Press({VK_RETURN});
  ASSERT_TRUE(WaitUntil([&] { return !editing(); }));
  Settle();
}

void Program::ChooseInOpenMenu(int position) const {
  const HWND menu = WaitForWindow([](HWND window) { return ClassNameOf(window) == kMenuClass; });
  for (int i = 0; i <= position; ++i) Press({VK_DOWN});
  Press({VK_RETURN});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(menu); }));
  Settle();
}

// The virtual screen has no notification area to click in, so this does what the shell would.
void Program::SendTrayClick(UINT mouseMessage) const {
  PostMessageW(main_, platform::TrayIcon::kCallbackMessage, 1, mouseMessage);
}

void Program::ChooseInTrayMenu(TrayMenu item) const {
  SendTrayClick(WM_RBUTTONUP);
  const HWND menu = WaitForWindow([](HWND window) { return ClassNameOf(window) == kMenuClass; });
  const POINT centre = CentreOf(menu);
  Click(menu, {centre.x, centre.y / 2 + centre.y * static_cast<int>(item)});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(menu); }));
  Settle();
}

// The list of paths has to lie in the program's own memory.
void Program::Drop(HWND target, const std::vector<std::string>& paths) const {
  const DROPFILES header{.pFiles = sizeof header};
  std::string block(reinterpret_cast<const char*>(&header), sizeof header);
  for (const std::string& path : paths) block.append(path).push_back('\0');
  block.push_back('\0');
  void* const remote =
      VirtualAllocEx(process_.Get(), nullptr, block.size(), MEM_COMMIT, PAGE_READWRITE);
  ASSERT_TRUE(WriteProcessMemory(process_.Get(), remote, block.data(), block.size(), nullptr));
  PostMessageW(target, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0);
  Settle();
}

namespace {

// A tree view answers questions about its items only in memory of its own process.
class RemoteTree {
 public:
  RemoteTree(HANDLE process, HWND tree)
      : process_(process),
        tree_(tree),
        memory_(static_cast<BYTE*>(
            VirtualAllocEx(process, nullptr, kSize, MEM_COMMIT, PAGE_READWRITE))) {}
  ~RemoteTree() { VirtualFreeEx(process_, memory_, 0, MEM_RELEASE); }
  RemoteTree(const RemoteTree&) = delete;
  RemoteTree& operator=(const RemoteTree&) = delete;

  LRESULT Next(UINT relation, LRESULT from = 0) const {
    return SendMessageW(tree_, TVM_GETNEXTITEM, relation, from);
  }
  std::string Text(LRESULT item) const {
    constexpr int kTextAt = 256;
    const TVITEMW asked{.mask = TVIF_TEXT,
                        .hItem = reinterpret_cast<HTREEITEM>(item),
                        .pszText = reinterpret_cast<wchar_t*>(memory_ + kTextAt),
                        .cchTextMax = MAX_PATH};
    wchar_t text[MAX_PATH + 1] = {};
    if (!WriteProcessMemory(process_, memory_, &asked, sizeof asked, nullptr) ||
        !SendMessageW(tree_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(memory_)) ||
        !ReadProcessMemory(process_, memory_ + kTextAt, text, MAX_PATH * sizeof(wchar_t),
                           nullptr)) {
      return {};
    }
    return platform::FromWide(text);
  }
  // Where the item's text is shown, in the tree's window.
  RECT Place(LRESULT item) const {
    RECT rect{};
    std::memcpy(&rect, &item, sizeof item);
    if (!WriteProcessMemory(process_, memory_, &rect, sizeof rect, nullptr) ||
        !SendMessageW(tree_, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(memory_)) ||
        !ReadProcessMemory(process_, memory_, &rect, sizeof rect, nullptr)) {
      return {};
    }
    return rect;
  }

 private:
  static constexpr SIZE_T kSize = 4096;
  HANDLE process_;
  HWND tree_;
  BYTE* memory_;
};

}  // namespace

void Program::ChooseInFolderBrowser(HWND browser, std::string_view folder) const {
  const HWND tree = FindWindowExW(browser, nullptr, WC_TREEVIEWW, nullptr);
  ASSERT_TRUE(tree);
  const RemoteTree items(process_.Get(), tree);
  // Under the desktop, the computer is the last item; the drives are shown as " (C:)".
  const auto computer = [&] {
    LRESULT last = 0;
    for (LRESULT item = items.Next(TVGN_CHILD, items.Next(TVGN_ROOT)); item;
         item = items.Next(TVGN_NEXT, item)) {
      last = item;
    }
    return last;
  };
  ASSERT_TRUE(WaitUntil([&] { return computer() != 0; }));
  const RECT place = items.Place(computer());
  POINT client{};
  ClientToScreen(tree, &client);
  const RECT frame = platform::WindowRectOf(tree);
  Click(tree, {client.x - frame.left + place.left + 3,
               client.y - frame.top + (place.top + place.bottom) / 2});
  const auto caret = [&] { return items.Next(TVGN_CARET); };
  const auto open = [&](LRESULT item) {
    return (SendMessageW(tree, TVM_GETITEMSTATE, item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
  };
  ASSERT_TRUE(WaitUntil([&] { return caret() == computer(); }));
  // Each key is awaited, since the next one depends on where it left the selection.
  const auto press = [&](int key) {
    const LRESULT from = caret();
    const bool wasOpen = open(from);
    Press({key});
    return WaitUntil([&] { return caret() != from || open(from) != wasOpen; });
  };
  for (const std::string_view part : platform::Split(folder, "\\")) {
    SCOPED_TRACE(std::string(part));
    const LRESULT parent = caret();
    // Right opens a closed folder, and then goes to the first folder in it.
    while (items.Next(TVGN_PARENT, caret()) != parent) ASSERT_TRUE(press(VK_RIGHT));
    const auto wanted = [&] {
      const std::string text = items.Text(caret());
      return part.ends_with(':') ? text.ends_with("(" + std::string(part) + ")") : text == part;
    };
    while (!wanted()) ASSERT_TRUE(press(VK_DOWN)) << "no such folder";
  }
  SaveScreenshot("folder_browser", browser);
  Press({VK_RETURN});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(browser); }));
  Settle();
}

POINT TitleButton(HWND window, int position, bool menuButton) {
  constexpr int kCloseWidth = 38;
  constexpr int kButtonWidth = 26;
  const DWORD style = platform::StyleOf(window);
  const int others =
      (menuButton ? 1 : 0) + (style & WS_MINIMIZEBOX ? 1 : 0) + (style & WS_MAXIMIZEBOX ? 1 : 0);
  const int strip = others * kButtonWidth + kCloseWidth + others + 3;
  const int left = platform::ClientRectOf(window).right + 1 - strip;
  // A menu bar lies above the painted title.
  const int title = GetMenu(window) ? GetSystemMetrics(SM_CYMENU) : 0;
  return {left + (kButtonWidth + 1) * position - 13, title + 10};
}

HWND ControlAt(HWND window, POINT corner) {
  ClientToScreen(window, &corner);
  HWND found = nullptr;
  for (const HWND child : Descendants(window)) {
    const RECT rect = platform::WindowRectOf(child);
    if (rect.left == corner.x && rect.top == corner.y && !IsRectEmpty(&rect)) found = child;
  }
  EXPECT_TRUE(found) << "no control is there";
  return found;
}

bool WaitForText(HWND window, std::string_view text) {
  return WaitUntil([&] { return TextOf(window) == text; });
}

}  // namespace test
