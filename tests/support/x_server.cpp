#include "tests/support/x_server.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window.h"
#include "tests/support/desktop.h"

namespace test {
namespace {

constexpr int kAnsweredWithinMs = 10'000;
constexpr int kTakenWithinMs = 2'000;
// As long as a person takes to see that a window has come.
constexpr int kStandsStillMs = 300;
constexpr int kShownAtWithinMs = 5'000;

const char* XName(int key) {
  switch (key) {
    case VK_SHIFT: return "Shift_L";
    case VK_CONTROL: return "Control_L";
    case VK_MENU: return "Alt_L";
    default: return nullptr;
  }
}

std::wstring WindowsPath(const char* hostPath) {
  std::wstring path = L"Z:";
  for (const char* c = hostPath; *c; ++c) path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
  return path;
}

// The pipe that scripts/sandbox reads, and the file where it answers.
class XServer {
 public:
  XServer() {
    const char* const pipe = std::getenv("VELORIN_X_SERVER");
    if (!pipe || !*pipe) return;
    answer_ = WindowsPath(pipe) + L".answer";
    pipe_ = CreateFileW(WindowsPath(pipe).c_str(), GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  ~XServer() {
    if (pipe_ != INVALID_HANDLE_VALUE) CloseHandle(pipe_);
  }

  bool Present() const { return pipe_ != INVALID_HANDLE_VALUE; }

  struct Answer {
    int status = 0;
    std::string said;
  };

  // Runs "PROGRAM WORDS", PROGRAM being xdotool or xwininfo; nullopt without the X server or
  // without an answer.
  std::optional<Answer> Run(const std::string& words) {
    if (pipe_ == INVALID_HANDLE_VALUE) return std::nullopt;
    const std::string number = std::to_string(++asked_);
    const std::string line = number + " " + words + "\n";
    DWORD written = 0;
    if (!WriteFile(pipe_, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) ||
        written != line.size()) {
      return std::nullopt;
    }
    std::optional<Answer> answer;
    const bool answered = WaitUntil(
        [&] {
          const std::string said = ReadAnswer();
          if (said.rfind(number + " ", 0) != 0) return false;
          char* rest = nullptr;
          const long status = std::strtol(said.c_str() + number.size() + 1, &rest, 10);
          answer = Answer{static_cast<int>(status), rest};
          return true;
        },
        kAnsweredWithinMs);
    if (!answered) std::printf("The X server did not answer \"%s\".\n", words.c_str());
    return answer;
  }

 private:
  std::string ReadAnswer() const {
    const HANDLE file = CreateFileW(answer_.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    char said[4096] = {};
    DWORD read = 0;
    ReadFile(file, said, sizeof said - 1, &read, nullptr);
    CloseHandle(file);
    return std::string(said, read);
  }

  HANDLE pipe_ = INVALID_HANDLE_VALUE;
  std::wstring answer_;
  unsigned asked_ = 0;
};

XServer& TheXServer() {
  static XServer server;
  return server;
}

// The X server's window that Wine shows a top-level window in; 0 where there is none.
unsigned long XWindowOf(HWND window) {
  return static_cast<unsigned long>(
      reinterpret_cast<ULONG_PTR>(GetPropA(window, "__wine_x11_whole_window")));
}

// The key is Wine's once the window that the X server gave it to has read it.
bool WineHasTaken(int key, bool down, const char* name) {
  if (WaitUntil([&] { return (GetAsyncKeyState(key) < 0) == down; }, kTakenWithinMs)) return true;
  std::printf("Wine did not take %s %s from the X server.\n", name, down ? "down" : "up");
  return false;
}

}  // namespace

bool HoldOnXServer(int key, bool down) {
  const char* const name = XName(key);
  if (!name) return false;
  const auto answer =
      TheXServer().Run(std::string("xdotool ") + (down ? "keydown " : "keyup ") + name);
  if (!answer || answer->status != 0) return false;
  return WineHasTaken(key, down, name);
}

bool XServerShows(HWND window) {
  const unsigned long xWindow = XWindowOf(window);
  if (!xWindow || !TheXServer().Present()) return true;
  const std::string words = "xwininfo -id " + std::to_string(xWindow);
  // Where the screen shows the window and where Wine has it, or nothing while it is not shown.
  const auto place = [&]() -> std::string {
    const auto answer = TheXServer().Run(words);
    if (!answer || answer->said.find("IsViewable") == std::string::npos) return {};
    const std::size_t corner = answer->said.find("Absolute upper-left X:");
    if (corner == std::string::npos) return {};
    const RECT rect = platform::WindowRectOf(window);
    return answer->said.substr(corner, answer->said.find("Relative") - corner) +
           std::to_string(rect.left) + "," + std::to_string(rect.top);
  };
  // The window manager frames a new window in steps, and Wine follows each of them, so the window
  // may still move; a person uses it once it stands still.
  std::string last;
  ULONGLONG since = 0;
  if (WaitUntil([&] {
        // Nothing to wait for once Wine has hidden or minimised it again.
        if (!IsWindowVisible(window) || IsIconic(window)) return true;
        const std::string now = place();
        if (now.empty() || now != last) {
          last = now;
          since = GetTickCount64();
          return false;
        }
        return GetTickCount64() - since >= kStandsStillMs;
      })) {
    return true;
  }
  std::printf("The X server did not show the window %lu standing still (%s).\n", xWindow,
              last.c_str());
  return false;
}

bool XServerShowsAt(HWND window, POINT onScreen) {
  const unsigned long xWindow = XWindowOf(GetAncestor(window, GA_ROOT));
  if (!xWindow || !TheXServer().Present()) return true;
  const std::string there =
      "x:" + std::to_string(onScreen.x) + " y:" + std::to_string(onScreen.y) + " ";
  // The screen shows the window manager's frame of a window where it frames one.
  unsigned long frame = xWindow;
  if (const auto tree = TheXServer().Run("xwininfo -tree -id " + std::to_string(xWindow))) {
    constexpr std::string_view kParent = "Parent window id: ";
    const std::size_t parent = tree->said.find(kParent);
    if (parent != std::string::npos) {
      frame = std::strtoul(tree->said.c_str() + parent + kParent.size(), nullptr, 0);
    }
  }
  std::string said;
  if (WaitUntil(
          [&] {
            const auto answer = TheXServer().Run("xdotool getmouselocation");
            if (!answer) return true;
            said = answer->said;
            constexpr std::string_view kUnder = "window:";
            const std::size_t shown = said.find(kUnder);
            // Wine does not move the pointer while another program holds it, as Wine itself
            // does with a menu open: then the screen cannot tell.
            if (said.find(there) == std::string::npos || shown == std::string::npos) return true;
            const unsigned long under =
                std::strtoul(said.c_str() + shown + kUnder.size(), nullptr, 10);
            return under == xWindow || under == frame;
          },
          kShownAtWithinMs)) {
    return true;
  }
  std::printf("The screen does not show the window %lu at %ld,%ld:%s.\n", xWindow, onScreen.x,
              onScreen.y, said.c_str());
  return false;
}

}  // namespace test
