#include "platform/ui/containers.h"

namespace platform {

// The system's group box is only a frame: it neither fills its inside nor takes the mouse.
LRESULT GroupBox::HandleMessage(const Message& message) {
  switch (message.id) {
    case WM_NCHITTEST: return HTCLIENT;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return 0;
    case WM_ERASEBKGND:
      OwningForm().PaintBackdrop(Handle(), reinterpret_cast<HDC>(message.wParam));
      return TRUE;
    default: return Unit::HandleMessage(message);
  }
}

}  // namespace platform
