// What a form and its units have in common: one window, its place, and its messages.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/handle.h"

namespace platform {

class Form;

// In the parent's client coordinates; a form's are on the screen.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Bounds&) const = default;
};

struct Message {
  UINT id;
  WPARAM wParam;
  LPARAM lParam;
};

// The object can outlive its window, for instance while a handler waits in a message box. Every
// operation is then harmless, and what it reads is empty.
class UiWindow : Pinned {
 public:
  virtual ~UiWindow();

  // The object behind a window, or null when the window is not one of ours. The window is asked,
  // so that a control hears that one of its notifications or keys is about to be looked at.
  static UiWindow* Behind(HWND window);
  // The same, without asking the window.
  static UiWindow* Registered(HWND window);

  HWND Handle() const { return handle_; }
  bool Exists() const { return handle_ != nullptr; }
  Form& OwningForm() const { return form_; }

  Bounds GetBounds() const;
  void SetBounds(Bounds bounds);
  int Left() const { return GetBounds().left; }
  int Top() const { return GetBounds().top; }
  int Width() const { return GetBounds().width; }
  int Height() const { return GetBounds().height; }
  void SetLeft(int left) { Change(&Bounds::left, left); }
  void SetTop(int top) { Change(&Bounds::top, top); }
  void SetWidth(int width) { Change(&Bounds::width, width); }
  void SetHeight(int height) { Change(&Bounds::height, height); }

  std::string Text() const;
  virtual void SetText(std::string_view text);
  void SetVisible(bool visible);
  void SetEnabled(bool enabled);
  void Focus();
  void Invalidate();

  // Sees a key message on its way to this window or to one inside it. True swallows it.
  virtual bool PreviewKey(MSG&) { return false; }

 protected:
  struct Creation {
    // A name that no system class has is registered as a plain class of our own.
    const wchar_t* className;
    DWORD style = 0;
    DWORD extendedStyle = 0;
    std::string_view text;
  };

  explicit UiWindow(Form& form) : form_(form) {}

  void Create(const Creation& creation, HWND parent, Bounds bounds);
  // For what a control reads only when it is made: makes its window again with this style, in the
  // old one's place among its siblings (which Tab follows), with its text, font and focus. What
  // else it holds is the caller's to carry over. Whoever subclassed the old window has to do so
  // again: true when there is a new window. False leaves the old one as it was, also when the new
  // one could not take all of its text.
  bool Recreate(DWORD style);
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  template <typename Data>
  LRESULT Send(UINT message, WPARAM wParam, Data* data) const {
    return Send(message, wParam, reinterpret_cast<LPARAM>(data));
  }

  // Overrides end by calling their base, which hands what a child reports back to that child and
  // leaves the rest to the window's class.
  virtual LRESULT HandleMessage(const Message& message);

  // What this window told its parent, handed back.
  virtual void OnCommand(int /*code*/) {}
  virtual LRESULT OnNotify(const NMHDR&) { return 0; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Adopt(HWND window);
  LRESULT PassOn(const Message& message) const;
  void Change(int Bounds::*field, int value);

  Form& form_;
  HWND handle_ = nullptr;
};

}  // namespace platform
