// Move-only owners of Windows handles, and the scope guard for SelectObject.
#pragma once

#include <windows.h>

#include <utility>

namespace platform {

// Owns one handle and gives it to `kRelease` at the end. The null handle means none.
template <typename Handle, auto kRelease>
class Owned {
 public:
  Owned() = default;
  explicit Owned(Handle handle) : handle_(handle) {}
  Owned(Owned&& other) noexcept : handle_(other.Detach()) {}
  Owned& operator=(Owned&& other) noexcept {
    Reset(other.Detach());
    return *this;
  }
  ~Owned() { Reset(); }

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != Handle{}; }

  // Hands the handle on to an owner outside our code, such as a window or the clipboard.
  Handle Detach() { return std::exchange(handle_, Handle{}); }

  void Reset(Handle handle = Handle{}) {
    if (const Handle old = std::exchange(handle_, handle)) kRelease(old);
  }

 private:
  Handle handle_{};
};

using OwnedBitmap = Owned<HBITMAP, DeleteObject>;
using OwnedBrush = Owned<HBRUSH, DeleteObject>;
using OwnedFont = Owned<HFONT, DeleteObject>;
using OwnedGlobal = Owned<HGLOBAL, GlobalFree>;
using OwnedHandle = Owned<HANDLE, CloseHandle>;
using OwnedHook = Owned<HHOOK, UnhookWindowsHookEx>;
using OwnedIcon = Owned<HICON, DestroyIcon>;
using OwnedMemoryDc = Owned<HDC, DeleteDC>;
using OwnedMenu = Owned<HMENU, DestroyMenu>;
using OwnedRegion = Owned<HRGN, DeleteObject>;
using OwnedWindow = Owned<HWND, DestroyWindow>;

// A base for objects whose address matters or that undo something when their scope ends.
class Pinned {
 public:
  Pinned(const Pinned&) = delete;
  Pinned& operator=(const Pinned&) = delete;

 protected:
  Pinned() = default;
  ~Pinned() = default;
};

// A DC borrowed from a window; the null window stands for the screen.
class WindowDc : Pinned {
 public:
  enum class Area { Client, Whole };

  explicit WindowDc(HWND window, Area area = Area::Client)
      : window_(window), dc_(area == Area::Client ? GetDC(window) : GetWindowDC(window)) {}
  ~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }

  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// BeginPaint and its EndPaint.
class PaintDc : Pinned {
 public:
  explicit PaintDc(HWND window) : window_(window) { BeginPaint(window, &paint_); }
  ~PaintDc() { EndPaint(window_, &paint_); }

  HDC Get() const { return paint_.hdc; }
  const RECT& Dirty() const { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
};

// Keeps an object selected into a DC for a scope.
class Selected : Pinned {
 public:
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selected() { SelectObject(dc_, previous_); }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace platform
