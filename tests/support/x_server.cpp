#include "tests/support/x_server.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/support/desktop.h"

namespace test {
namespace {

constexpr int kTakenWithinMs = 2'000;
constexpr int kActivatedWithinMs = 10'000;

const char* XName(int key) {
  switch (key) {
    case VK_SHIFT: return "Shift_L";
    case VK_CONTROL: return "Control_L";
    case VK_MENU: return "Alt_L";
    default: return nullptr;
  }
}

// Wine runs a program of the host as it runs its own; its standard output does not reach a pipe of
// ours, so whatever is to be read back goes to a file.
std::string HostTempFolder() {
  char folder[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableA("TMPDIR", folder, MAX_PATH);
  return length > 0 && length < MAX_PATH ? folder : "/tmp";
}

// In the host's own terms: "xdotool getactivewindow". False where there is no such host. Wine
// gives no exit status of a host's program.
bool RunOnHost(std::string command) {
  std::string line = "Z:\\bin\\sh -c \"" + command + "\"";
  STARTUPINFOA start{.cb = sizeof start};
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                      &process)) {
    return false;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

// The X window that the window manager has made active; nullopt without an X server, 0 for none.
std::optional<unsigned long> ActiveXWindow() {
  static const std::string file =
      HostTempFolder() + "/active-window-" + std::to_string(GetCurrentProcessId());
  if (!RunOnHost("xdotool getactivewindow >" + file + " 2>/dev/null || echo 0 >" + file)) {
    return std::nullopt;
  }
  std::string windowsPath = "Z:" + file;
  for (char& c : windowsPath) {
    if (c == '/') c = '\\';
  }
  std::ifstream read(windowsPath);
  const std::string said((std::istreambuf_iterator<char>(read)), std::istreambuf_iterator<char>());
  return std::strtoul(said.c_str(), nullptr, 10);
}

}  // namespace

bool HoldOnXServer(int key, bool down) {
  const char* const name = XName(key);
  if (!name || !RunOnHost(std::string("xdotool ") + (down ? "keydown " : "keyup ") + name)) {
    return false;
  }
  // The key is Wine's once the window that the X server gave it to has read it. Where the X server
  // had none of Wine's windows to give it to, it is sent to Wine as well.
  if (WaitUntil([&] { return (GetAsyncKeyState(key) < 0) == down; }, kTakenWithinMs)) return true;
  std::printf("Wine did not take %s %s from the X server; it is sent to Wine alone.\n", name,
              down ? "down" : "up");
  return false;
}

bool WindowManagerHasActivated(HWND window) {
  const auto wanted = reinterpret_cast<ULONG_PTR>(GetPropA(window, "__wine_x11_whole_window"));
  return WaitUntil(
      [&] {
        const std::optional<unsigned long> active = ActiveXWindow();
        return !active || *active == wanted;
      },
      kActivatedWithinMs);
}

}  // namespace test
