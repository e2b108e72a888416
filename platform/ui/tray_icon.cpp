#include "platform/ui/tray_icon.h"

#include "platform/pictures.h"
#include "platform/text.h"

namespace platform {

TrayIcon::TrayIcon(HWND window, ByteView icon, std::string_view tip) : icon_(DecodeIcon(icon)) {
  data_ = {.cbSize = sizeof data_,
           .hWnd = window,
           .uID = 1,
           .uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP,
           .uCallbackMessage = kCallbackMessage,
           .hIcon = icon_.Get()};
  ToWide(tip).copy(data_.szTip, std::size(data_.szTip) - 1);
  Shell_NotifyIconW(NIM_ADD, &data_);
}

TrayIcon::~TrayIcon() { Shell_NotifyIconW(NIM_DELETE, &data_); }

std::optional<TrayEvent> TrayIcon::Translate(const Message& message) {
  // A restarted Explorer has forgotten the icon, which may be the only way back to the window.
  static const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  if (message.id == taskbarCreated) Shell_NotifyIconW(NIM_ADD, &data_);

  if (message.id != kCallbackMessage) return std::nullopt;
  switch (message.lParam) {
    case WM_LBUTTONUP: return TrayEvent::LeftButtonUp;
    case WM_LBUTTONDBLCLK: return TrayEvent::LeftDoubleClick;
    case WM_RBUTTONUP: return TrayEvent::RightButtonUp;
    default: return std::nullopt;
  }
}

}  // namespace platform
