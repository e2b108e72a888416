// An icon in the notification area, there for as long as the object lives.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <optional>
#include <string_view>

#include "platform/bytes.h"
#include "platform/ui/ui_window.h"

namespace platform {

enum class TrayEvent { LeftButtonUp = 1, LeftDoubleClick = 2, RightButtonUp = 3 };

class TrayIcon : Pinned {
 public:
  // What the shell sends the window, with a mouse message in lParam.
  static constexpr UINT kCallbackMessage = WM_APP + 1;

  TrayIcon(HWND window, ByteView icon, std::string_view tip);
  ~TrayIcon();

  // The event that a message to the window stands for, if any.
  std::optional<TrayEvent> Translate(const Message& message);

 private:
  OwnedIcon icon_;
  NOTIFYICONDATAW data_{};
};

}  // namespace platform
