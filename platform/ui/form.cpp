#include "platform/ui/form.h"

#include <algorithm>

#include "platform/failure.h"
#include "platform/pictures.h"
#include "platform/scoped_value.h"
#include "platform/ui/menu.h"
#include "platform/window.h"

namespace platform {
namespace {

std::vector<std::shared_ptr<Form>>& LoadedForms() {
  static std::vector<std::shared_ptr<Form>> forms;
  return forms;
}

Bounds CentredOnScreen(int width, int height) {
  return {std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2),
          std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 2), width, height};
}

bool IsDown(int key) { return GetKeyState(key) < 0; }

// Windows keeps a window above its owner. Wine does not, for one that came while its owner was
// still hidden: the owner, shown later, covers it and takes its clicks.
void RaiseOwnedWindows(HWND owner) {
  EnumWindows(
      [](HWND window, LPARAM owner) WINAPI {
        if (GetWindow(window, GW_OWNER) == reinterpret_cast<HWND>(owner) &&
            IsWindowVisible(window)) {
          SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(owner));
}

}  // namespace

Form::Form(const Settings& settings)
    : UiWindow(*this), escapeCloses_(settings.escapeCloses), icon_(DecodeIcon(settings.icon)) {
  DWORD style = WS_POPUP | WS_CLIPSIBLINGS;
  if (settings.minimizeBox) style |= WS_MINIMIZEBOX;
  if (settings.maximizeBox) style |= WS_MAXIMIZEBOX;
  DWORD extendedStyle = WS_EX_CONTROLPARENT;
  if (settings.inTaskbar) extendedStyle |= WS_EX_APPWINDOW;
  if (settings.alwaysOnTop) extendedStyle |= WS_EX_TOPMOST;
  Create({settings.className, style, extendedStyle, settings.title},
         settings.owner ? settings.owner->Handle() : nullptr,
         CentredOnScreen(settings.width, settings.height));

  if (icon_) Send(WM_SETICON, ICON_BIG, icon_.Get());
  if (const OwnedBitmap picture = DecodeJpeg(settings.background)) {
    background_.Reset(CreatePatternBrush(picture.Get()));
  }
}

bool Form::AnyLoaded() { return !LoadedForms().empty(); }

void Form::UnloadAll() {
  const std::vector<std::shared_ptr<Form>> forms = std::exchange(LoadedForms(), {});
  for (const auto& form : forms) form->loaded_ = false;
  for (const auto& form : forms) DestroyWindow(form->Handle());
}

Form* Form::FindLoaded(const std::type_info& type) {
  for (const std::shared_ptr<Form>& loaded : LoadedForms()) {
    if (Form& form = *loaded; typeid(form) == type) return &form;
  }
  return nullptr;
}

void Form::Start() {
  if (!Exists()) return;
  LoadedForms().push_back(shared_from_this());
  loaded_ = true;
  OnCreated();
  // A window that the created handler opened over this one keeps the keyboard.
  ShowWindow(Handle(), GetLastActivePopup(Handle()) == Handle() ? SW_SHOW : SW_SHOWNA);
  UpdateWindow(Handle());
  RaiseOwnedWindows(Handle());
}

void Form::Close() {
  if (Exists()) PostMessageW(Handle(), WM_CLOSE, 0, 0);
}

void Form::BringForward() {
  SetVisible(true);
  if (IsIconic(Handle())) Send(WM_SYSCOMMAND, SC_RESTORE);
  SetForegroundWindow(Handle());
}

void Form::Raise() {
  SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form::ShowTrayIcon(ByteView icon, std::string_view tip) {
  trayIcon_.emplace(Handle(), icon, tip);
}

void Form::PaintBackdrop(HWND unit, HDC dc) const {
  POINT corner{};
  MapWindowPoints(unit, Handle(), &corner, 1);
  PaintBackground(dc, {-corner.x, -corner.y}, ClientRectOf(unit));
}

void Form::PaintBackground(HDC dc, POINT origin, const RECT& area) const {
  SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
  FillRect(dc, &area, background_ ? background_.Get() : GetSysColorBrush(COLOR_BTNFACE));
}

bool Form::HandleShortcut(const MSG& key) {
  if (key.message != WM_KEYDOWN || !loaded_) return false;
  if (key.wParam == VK_ESCAPE && escapeCloses_) {
    Close();
    return true;
  }
  const Shortcut pressed{static_cast<int>(key.wParam), IsDown(VK_CONTROL), IsDown(VK_SHIFT)};
  return std::ranges::any_of(menus_, [&](Menu* menu) { return menu->RunShortcut(pressed); });
}

bool Form::HandleTab(const MSG& key) {
  if (key.message != WM_KEYDOWN || key.wParam != VK_TAB || IsDown(VK_CONTROL)) return false;
  // The focus can be in a window that belongs to a unit, such as the edit of a combo box.
  HWND from = key.hwnd;
  while (from && !Behind(from)) from = GetParent(from);
  if (from == Handle()) from = nullptr;
  if (const HWND next = GetNextDlgTabItem(Handle(), from, from && IsDown(VK_SHIFT))) SetFocus(next);
  return true;
}

LRESULT Form::HandleMessage(const Message& message) {
  if (message.id == WM_NCDESTROY) OnFinalMessage();
  if (!loaded_) return UiWindow::HandleMessage(message);

  switch (message.id) {
    case WM_CLOSE:
      // A question that failed has no answer, and the window stays: what the system would do with
      // the message is to close it.
      if (Guarded([&] { return AskCanClose(); }, false)) DestroyWindow(Handle());
      return 0;
    case WM_QUERYENDSESSION: OnSessionEnding(); return AskCanClose();
    case WM_ENDSESSION:
      if (message.wParam) OnSessionEnding();
      return 0;
    case WM_DESTROY: OnDestroying(); break;
    case WM_SIZE:
      if (message.wParam != SIZE_MINIMIZED) OnSizeChanged();
      break;
    case WM_ACTIVATE:
      // Left as it is minimised, it notes the focus all the same, for when it is restored; while
      // still minimised it gives none back.
      if (HIWORD(message.wParam) && LOWORD(message.wParam) != WA_INACTIVE) break;
      OnActivate(LOWORD(message.wParam) != WA_INACTIVE);
      return 0;
    case WM_SETFOCUS: OnActivate(true); return 0;
    case WM_ERASEBKGND:
      PaintBackground(reinterpret_cast<HDC>(message.wParam), {}, ClientRectOf(Handle()));
      return TRUE;
    case WM_COMMAND:
      if (message.lParam == 0) OnMenuCommand(LOWORD(message.wParam));
      break;
    default:
      if (!trayIcon_) break;
      if (const auto event = trayIcon_->Translate(message)) OnTrayEvent(*event);
  }
  return UiWindow::HandleMessage(message);
}

void Form::OnFinalMessage() {
  loaded_ = false;
  trayIcon_.reset();
  std::erase_if(LoadedForms(), [this](const auto& form) { return form.get() == this; });
  PostMessageW(nullptr, WM_NULL, 0, 0);  // wakes the message loop, should this have been the last
}

bool Form::AskCanClose() {
  if (askingCanClose_) return false;  // the handler's question is still on the screen
  const ScopedValue asking(askingCanClose_, true);
  return OnCanClose();
}

// The focus returns to the control that had it when the form was left.
void Form::OnActivate(bool active) {
  const HWND focus = GetFocus();
  if (IsChild(Handle(), focus)) {
    lastFocus_ = focus;
  } else if (active) {
    const bool usable = IsChild(Handle(), lastFocus_) && IsWindowEnabled(lastFocus_);
    const HWND target = usable ? lastFocus_ : GetNextDlgTabItem(Handle(), nullptr, FALSE);
    const HWND wanted = target && IsWindowEnabled(target) ? target : Handle();
    if (wanted != focus) SetFocus(wanted);
  }
}

void Form::OnMenuCommand(UINT id) {
  for (Menu* menu : menus_) {
    if (menu->RunCommand(id)) return;
  }
}

}  // namespace platform
