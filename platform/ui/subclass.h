// The one way a procedure of ours goes in front of a window's own: it keeps the procedure it
// replaced, hands on what it does not handle, goes when its window goes, and lets no exception
// out into the system.
#pragma once

#include <windows.h>

namespace platform {

// One kind of subclassing, named by the object: a window carries each kind at most once. Declare
// each as a constant that lasts as long as the program.
class Subclass {
 public:
  constexpr explicit Subclass(const char* name) : name_(name) {}
  Subclass(const Subclass&) = delete;
  Subclass& operator=(const Subclass&) = delete;

  // Puts `procedure` in front of the window's procedure and gives the one it replaced. Null, and
  // nothing done, for a handle that is no window of this process and for a window that carries
  // this kind already.
  [[nodiscard]] WNDPROC Attach(HWND window, WNDPROC procedure) const;
  // Takes the procedure out again. When another has been put in front of it meanwhile, it stays
  // in the chain and hands everything on. A window's end does this by itself, after WM_NCDESTROY.
  void Detach(HWND window) const;
  bool IsOn(HWND window) const;

  // Calls the procedure that this kind replaced, or DefWindowProc once it has gone.
  LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const;

  const char* Name() const { return name_; }

 private:
  const char* name_;
};

}  // namespace platform
