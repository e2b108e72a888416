#include "platform/ui/unit.h"

#include <algorithm>
#include <vector>

#include "platform/text.h"
#include "platform/window.h"

namespace platform {
namespace {

constexpr int kPointsPerInch = 72;
constexpr int kLargestPoints = 1638;

std::vector<std::string> DroppedPaths(HDROP drop) {
  constexpr UINT kCount = 0xFFFFFFFF;
  std::vector<std::string> paths;
  for (UINT i = 0, count = DragQueryFileW(drop, kCount, nullptr, 0); i < count; ++i) {
    std::wstring path(DragQueryFileW(drop, i, nullptr, 0), L'\0');
    DragQueryFileW(drop, i, path.data(), path.size() + 1);
    paths.push_back(FromWide(path));
  }
  return paths;
}

}  // namespace

OwnedFont MakeFont(const Font& font) {
  const int pixelsPerInch = GetDeviceCaps(WindowDc(nullptr).Get(), LOGPIXELSY);
  const int points = std::clamp(font.points, 0, kLargestPoints);
  LOGFONTW description{.lfHeight = -MulDiv(points, pixelsPerInch, kPointsPerInch),
                       .lfWeight = font.bold ? FW_BOLD : FW_NORMAL,
                       .lfItalic = font.italic,
                       .lfCharSet = DEFAULT_CHARSET};
  ToWide(font.face).copy(description.lfFaceName, LF_FACESIZE - 1);
  return OwnedFont(CreateFontIndirectW(&description));
}

HFONT DefaultFont() {
  static const OwnedFont font = MakeFont({});
  return font.Get();
}

Unit::Unit(UiWindow& parent, Bounds bounds, Creation creation, State state)
    : UiWindow(parent.OwningForm()) {
  creation.style |= WS_CHILD | WS_CLIPSIBLINGS;
  if (!state.hidden) creation.style |= WS_VISIBLE;
  if (state.disabled) creation.style |= WS_DISABLED;
  Create(creation, parent.Handle(), bounds);
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(DefaultFont()));
}

LRESULT Unit::HandleMessage(const Message& message) {
  if (message.id != WM_DROPFILES) return UiWindow::HandleMessage(message);
  OnDropFiles(reinterpret_cast<HDROP>(message.wParam));
  return 0;
}

void Unit::OnDropFiles(HDROP drop) {
  const Owned<HDROP, DragFinish> owner(drop);
  for (const std::string& path : DroppedPaths(drop)) Raise(onFileDropped_, path);
}

LRESULT PaintedUnit::HandleMessage(const Message& message) {
  switch (message.id) {
    case WM_ERASEBKGND: return TRUE;
    case WM_PAINT: OnPaint(); return 0;
    default: return Unit::HandleMessage(message);
  }
}

void PaintedUnit::OnPaint() {
  const PaintDc screen(Handle());
  const RECT client = ClientRectOf(Handle());
  const OwnedMemoryDc memory(CreateCompatibleDC(screen.Get()));
  const OwnedBitmap bitmap(CreateCompatibleBitmap(screen.Get(), client.right, client.bottom));
  const Selected surface(memory.Get(), bitmap.Get());
  OwningForm().PaintBackdrop(Handle(), memory.Get());

  const Selected font(memory.Get(), DefaultFont());
  SetBkMode(memory.Get(), TRANSPARENT);
  Paint(memory.Get(), client);
  BitBlt(screen.Get(), 0, 0, client.right, client.bottom, memory.Get(), 0, 0, SRCCOPY);
}

void DropTarget::Register(Unit& unit) const {
  unit.onFileDropped_ = onFileDropped_;
  DragAcceptFiles(unit.Handle(), TRUE);
}

}  // namespace platform
