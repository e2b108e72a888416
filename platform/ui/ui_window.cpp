#include "platform/ui/ui_window.h"

#include <mutex>
#include <unordered_map>

#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui/form.h"
#include "platform/ui/subclass.h"
#include "platform/window.h"

namespace platform {
namespace {

// The object behind each window of ours. A window property would do, but the system answers each
// look-up with a trip to its server, and this is looked up for every message.
class Objects {
 public:
  UiWindow* Of(HWND window) {
    const std::lock_guard held(lock_);
    const auto found = objects_.find(window);
    return found == objects_.end() ? nullptr : found->second;
  }
  void Set(HWND window, UiWindow* object) {
    const std::lock_guard held(lock_);
    objects_[window] = object;
  }
  void Forget(HWND window) {
    const std::lock_guard held(lock_);
    objects_.erase(window);
  }

 private:
  std::mutex lock_;
  std::unordered_map<HWND, UiWindow*> objects_;
};

// In front of the procedure of each window's class.
constexpr Subclass kRuntimeSubclass{"UiWindow"};

Objects& TheObjects() {
  static auto* const objects = new Objects;  // messages can still come during the exit
  return *objects;
}

void EnsureClass(const wchar_t* name) {
  const HINSTANCE program = GetModuleHandleW(nullptr);
  WNDCLASSW known{};
  if (GetClassInfoW(program, name, &known)) return;
  const WNDCLASSW plain{.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                        .lpfnWndProc = DefWindowProcW,
                        .hInstance = program,
                        .hIcon = LoadIconW(program, MAKEINTRESOURCEW(kProgramIconId)),
                        .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                        .lpszClassName = name};
  RegisterClassW(&plain);
}

}  // namespace

UiWindow::~UiWindow() {
  if (!handle_) return;
  // Only a form that was never loaded gets here. The derived object is gone, so no more messages.
  TheObjects().Forget(handle_);
  DestroyWindow(handle_);
}

UiWindow* UiWindow::Registered(HWND window) { return window ? TheObjects().Of(window) : nullptr; }

UiWindow* UiWindow::Behind(HWND window) {
  if (!window || !TheObjects().Of(window)) return nullptr;
  return reinterpret_cast<UiWindow*>(SendMessageW(window, kAskForUnitMessage, 0, 0));
}

Bounds UiWindow::GetBounds() const {
  RECT rect = WindowRectOf(handle_);
  if (StyleOf(handle_) & WS_CHILD) {
    MapWindowPoints(nullptr, GetParent(handle_), reinterpret_cast<POINT*>(&rect), 2);
  }
  return {rect.left, rect.top, platform::Width(rect), platform::Height(rect)};
}

void UiWindow::SetBounds(Bounds bounds) {
  if (!handle_ || bounds == GetBounds()) return;
  // A see-through control shows another part of the background in its new place.
  const UINT repaint = StyleOf(handle_) & WS_CHILD ? SWP_NOCOPYBITS : 0;
  SetWindowPos(handle_, nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
               SWP_NOZORDER | SWP_NOACTIVATE | repaint);
}

void UiWindow::Change(int Bounds::*field, int value) {
  Bounds bounds = GetBounds();
  bounds.*field = value;
  SetBounds(bounds);
}

std::string UiWindow::Text() const { return TextOf(handle_); }

void UiWindow::SetText(std::string_view text) { Send(WM_SETTEXT, 0, ToWide(text).c_str()); }

void UiWindow::SetVisible(bool visible) { ShowWindow(handle_, visible ? SW_SHOW : SW_HIDE); }

void UiWindow::SetEnabled(bool enabled) { EnableWindow(handle_, enabled); }

void UiWindow::Focus() {
  if (handle_) SetFocus(handle_);
}

void UiWindow::Invalidate() {
  if (handle_) InvalidateRect(handle_, nullptr, TRUE);  // a null window would be the whole screen
}

void UiWindow::Create(const Creation& creation, HWND parent, Bounds bounds) {
  EnsureClass(creation.className);
  handle_ =
      CreateWindowExW(creation.extendedStyle, creation.className, ToWide(creation.text).c_str(),
                      creation.style, bounds.left, bounds.top, bounds.width, bounds.height, parent,
                      nullptr, GetModuleHandleW(nullptr), nullptr);
  if (handle_) Adopt(handle_);
}

bool UiWindow::Recreate(DWORD style) {
  const HWND old = handle_;
  if (!old) return false;
  wchar_t className[256] = {};
  GetClassNameW(old, className, std::size(className));
  const Bounds bounds = GetBounds();
  const HWND parent = GetParent(old);
  const std::wstring text = WideTextOf(old);
  const HWND made = CreateWindowExW(
      static_cast<DWORD>(GetWindowLongW(old, GWL_EXSTYLE)), className, L"", style, bounds.left,
      bounds.top, bounds.width, bounds.height, parent,
      reinterpret_cast<HMENU>(GetWindowLongPtrW(old, GWLP_ID)), GetModuleHandleW(nullptr), nullptr);
  // Under Wine a control that fails as it is made can give back the code of the fault in place of a
  // window. The old one then stays.
  if (!made || !IsChild(parent, made)) return false;
  // Given afterwards and not as it is made: under Wine a window made with a long text kept as much
  // memory again for good, whether it was made or not.
  SendMessageW(made, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  // Short of memory, an edit is left without its text.
  if (static_cast<std::size_t>(SendMessageW(made, WM_GETTEXTLENGTH, 0, 0)) != text.size()) {
    DestroyWindow(made);
    return false;
  }
  SetWindowPos(made, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SendMessageW(made, WM_SETFONT, SendMessageW(old, WM_GETFONT, 0, 0), FALSE);
  if (GetFocus() == old) SetFocus(made);
  // Its last messages still come here and go on to its class, which frees what the control held.
  DestroyWindow(old);
  Adopt(made);
  return true;
}

void UiWindow::Adopt(HWND window) {
  handle_ = window;
  TheObjects().Set(handle_, this);
  (void)kRuntimeSubclass.Attach(handle_, Procedure);
}

LRESULT UiWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  return handle_ ? SendMessageW(handle_, message, wParam, lParam) : 0;
}

LRESULT UiWindow::HandleMessage(const Message& message) {
  switch (message.id) {
    case kAskForUnitMessage: return reinterpret_cast<LRESULT>(this);
    case WM_COMMAND:
      if (UiWindow* sender = Behind(reinterpret_cast<HWND>(message.lParam))) {
        sender->OnCommand(HIWORD(message.wParam));
        return 0;
      }
      break;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(message.lParam);
      if (UiWindow* sender = Behind(header.hwndFrom)) return sender->OnNotify(header);
      break;
    }
    default: break;
  }
  return PassOn(message);
}

LRESULT UiWindow::PassOn(const Message& message) const {
  if (!handle_) return 0;
  return kRuntimeSubclass.PassOn(handle_, message.id, message.wParam, message.lParam);
}

LRESULT CALLBACK UiWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  UiWindow* const self = TheObjects().Of(window);
  if (!self) return kRuntimeSubclass.PassOn(window, message, wParam, lParam);

  // A handler may close its own form; the objects stay until it has returned.
  const std::shared_ptr<Form> alive = self->form_.weak_from_this().lock();
  const LRESULT result = self->HandleMessage({message, wParam, lParam});
  if (message == WM_NCDESTROY) {
    TheObjects().Forget(window);
    self->handle_ = nullptr;
  }
  return result;
}

}  // namespace platform
