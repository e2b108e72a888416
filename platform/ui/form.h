// A top-level window of the program. A window class derives from Form, overrides the window events
// it wants, and keeps its controls in a table derived from Layout. Load puts it on the screen.
#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/bytes.h"
#include "platform/ui/tray_icon.h"
#include "platform/ui/ui_window.h"

namespace platform {

class Menu;

class Form : public UiWindow, public std::enable_shared_from_this<Form> {
 public:
  struct Settings {
    const wchar_t* className = L"VelorinForm";
    std::string_view title;
    int width = 0;
    int height = 0;
    const Form* owner = nullptr;
    bool minimizeBox = false;
    bool maximizeBox = false;
    bool escapeCloses = true;
    bool inTaskbar = true;
    bool alwaysOnTop = false;
    ByteView icon;        // ICO; the program's icon when empty
    ByteView background;  // JPEG
  };

  // Makes the form, raises its created event and shows it. It stays loaded until its window is
  // destroyed; keep a weak pointer to find it again.
  template <typename Window, typename... Arguments>
  static std::shared_ptr<Window> Load(Arguments&&... arguments) {
    auto window = std::make_shared<Window>(std::forward<Arguments>(arguments)...);
    static_cast<Form&>(*window).Start();
    return window;
  }

  // For a window of which there is only ever one: when it is loaded already, it comes forward.
  template <typename Window, typename... Arguments>
  static void LoadOnce(Arguments&&... arguments) {
    if (Form* const loaded = FindLoaded(typeid(Window))) return loaded->BringForward();
    Load<Window>(std::forward<Arguments>(arguments)...);
  }

  static bool AnyLoaded();
  // Destroys every form without raising another event.
  static void UnloadAll();

  // True from just before the created event until the window goes. Units raise events only then.
  bool IsLoaded() const { return loaded_; }
  // Asks for the form to be closed once the running handler has returned.
  void Close();
  // Shows the form, restores it when minimised, and makes it the active window.
  void BringForward();
  // To the top of the z-order, leaving the focus where it is.
  void Raise();

  void ShowTrayIcon(ByteView icon, std::string_view tip);
  void RemoveTrayIcon() { trayIcon_.reset(); }

  // Paints what lies behind one of the form's units into a DC whose origin is the unit's corner.
  virtual void PaintBackdrop(HWND unit, HDC dc) const;

  // Esc and the shortcuts of the menus. These come before any unit sees the key.
  bool HandleShortcut(const MSG& key);
  // Tab and Shift+Tab, for a key that no unit wanted.
  bool HandleTab(const MSG& key);

 protected:
  // A borderless, still hidden window in the middle of the screen.
  explicit Form(const Settings& settings);

  virtual void OnCreated() {}
  // False refuses. Also asked when Windows wants to log off or shut down.
  virtual bool OnCanClose() { return true; }
  // Windows may end the process at any moment after this.
  virtual void OnSessionEnding() {}
  virtual void OnDestroying() {}
  virtual void OnSizeChanged() {}
  virtual void OnTrayEvent(TrayEvent) {}

  LRESULT HandleMessage(const Message& message) override;

 private:
  friend class Menu;

  static Form* FindLoaded(const std::type_info& type);
  void Start();
  void OnFinalMessage();
  bool AskCanClose();
  void OnActivate(bool active);
  void OnMenuCommand(UINT id);
  void PaintBackground(HDC dc, POINT origin, const RECT& area) const;

  bool escapeCloses_;
  bool loaded_ = false;
  bool askingCanClose_ = false;
  HWND lastFocus_ = nullptr;
  OwnedIcon icon_;
  OwnedBrush background_;
  std::optional<TrayIcon> trayIcon_;
  std::vector<Menu*> menus_;
};

// The base of a form's table of controls. `window` is the parent of those that lie directly on the
// form, and On binds an event to one of the window's handlers.
template <typename Window>
struct Layout {
  explicit Layout(Window& owner) : window(owner) {}

  template <typename Result, typename... Arguments>
  std::function<Result(Arguments...)> On(Result (Window::*handler)(Arguments...)) {
    return std::bind_front(handler, &window);
  }

  Window& window;
};

}  // namespace platform
