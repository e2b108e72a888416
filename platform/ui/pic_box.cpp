#include "platform/ui/pic_box.h"

#include "platform/pictures.h"

namespace platform {

PicBox::PicBox(UiWindow& parent, Bounds bounds, Settings settings)
    : PaintedUnit(parent, bounds, {.className = L"VelorinPicBox"}),
      picture_(DecodeJpeg(settings.picture)),
      onMouseDown_(std::move(settings.onMouseDown)) {}

void PicBox::SetPicture(ByteView jpeg) {
  picture_ = DecodeJpeg(jpeg);
  Invalidate();
}

void PicBox::SetBorder(Border border) {
  border_ = border;
  Invalidate();
}

void PicBox::Paint(HDC dc, const RECT& client) {
  if (BITMAP size{}; GetObjectW(picture_.Get(), sizeof size, &size)) {
    const OwnedMemoryDc source(CreateCompatibleDC(dc));
    const Selected selected(source.Get(), picture_.Get());
    BitBlt(dc, (client.right - size.bmWidth) / 2, (client.bottom - size.bmHeight) / 2, size.bmWidth,
           size.bmHeight, source.Get(), 0, 0, SRCCOPY);
  }
  if (border_ == Border::Line) FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
}

LRESULT PicBox::HandleMessage(const Message& message) {
  // The second of two quick presses arrives as a double-click.
  if (message.id == WM_LBUTTONDOWN || message.id == WM_LBUTTONDBLCLK) Raise(onMouseDown_);
  return PaintedUnit::HandleMessage(message);
}

}  // namespace platform
