// A plain window holding one system edit and nothing else, run as a program of its own: the side
// that the real chapter editor is measured against.
#pragma once

#include <windows.h>

#include <string>

#include "platform/handle.h"
#include "platform/ui/unit.h"
#include "tests/e2e/program.h"

namespace bench {

struct BareEdit {
  std::string textFile;  // GBK
  platform::Font font;
  SIZE size{};
  DWORD style = 0;
  DWORD extendedStyle = 0;
};

class BareWindow : platform::Pinned {
 public:
  // Starts the helper beside this program and waits until its edit holds the text.
  explicit BareWindow(const BareEdit& edit);
  ~BareWindow();

  HANDLE Process() const { return process_.Get(); }
  HWND Window() const { return window_; }
  HWND Edit() const { return edit_; }

 private:
  platform::OwnedHandle process_;
  HWND window_ = nullptr;
  HWND edit_ = nullptr;
};

// An edit as the program's chapter editor is: its size and style, and the font that the format bar
// shows, holding `text` from a file written beside the program.
BareEdit LikeChapterEditor(const test::Program& program, const std::string& text);

inline constexpr wchar_t kBareWindowClass[] = L"VelorinBareWindow";

}  // namespace bench
