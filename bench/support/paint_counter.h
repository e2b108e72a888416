// Counts the paint messages that another program's windows receive. Hooks on that program's UI
// thread load a small library into it, which tells a window of ours of each paint message.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "platform/handle.h"

namespace bench {

// What the library posts: the painted window and the message.
inline constexpr UINT kPaintSeenMessage = WM_APP + 0x50;
inline constexpr wchar_t kPaintCounterClass[] = L"VelorinPaintCounter";

class PaintCounter : platform::Pinned {
 public:
  // Watches the thread behind `window`, counting the messages to it and to its descendants.
  explicit PaintCounter(HWND window);
  ~PaintCounter();

  bool IsWatching() const { return watching_; }
  // Counts from now on, while this thread's messages are pumped.
  void Clear() { seen_.clear(); }
  int Count() const;
  // How many each class of window received, for a report.
  std::map<std::string, int> ByClass() const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND watched_;
  platform::OwnedWindow counter_;
  platform::OwnedHook posted_;
  platform::OwnedHook sent_;
  bool watching_ = false;
  std::map<HWND, int> seen_;
};

}  // namespace bench
