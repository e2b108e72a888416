#include "platform/ui/outlook_bar.h"

#include <windowsx.h>

#include <array>

#include "platform/text.h"
#include "platform/window.h"

namespace platform {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kArrowColor = RGB(70, 70, 70);

// A header is frosted glass, which suits any background. These are its opacities, 0 to 255.
struct Glass {
  int top;
  int bottom;
};
constexpr Glass kClosedGlass{150, 70};
constexpr Glass kHoveredGlass{205, 130};
constexpr Glass kOpenGlass{235, 175};
constexpr int kOutlineOpacity = 70;

constexpr int kArrowCentre = 14;  // from the header's left edge, as is the next
constexpr int kCaptionIndent = 26;
using Arrow = std::array<POINT, 3>;
constexpr Arrow kArrowRight{{{-2, -4}, {2, 0}, {-2, 4}}};
constexpr Arrow kArrowDown{{{-4, -2}, {4, -2}, {0, 2}}};

// Lays a see-through colour over a rectangle.
void Tint(HDC dc, const RECT& area, COLORREF color, int opacity) {
  const OwnedMemoryDc source(CreateCompatibleDC(dc));
  const OwnedBitmap pixel(CreateCompatibleBitmap(dc, 1, 1));
  const Selected selected(source.Get(), pixel.Get());
  SetPixelV(source.Get(), 0, 0, color);
  const BLENDFUNCTION blend{.BlendOp = AC_SRC_OVER,
                            .SourceConstantAlpha = static_cast<BYTE>(opacity)};
  GdiAlphaBlend(dc, area.left, area.top, Width(area), Height(area), source.Get(), 0, 0, 1, 1,
                blend);
}

void PaintGlass(HDC dc, const RECT& area, Glass glass) {
  for (int y = area.top; y < area.bottom; ++y) {
    const int opacity = glass.top + (glass.bottom - glass.top) * (y - area.top) / Height(area);
    Tint(dc, {area.left, y, area.right, y + 1}, kWhite, opacity);
  }
}

// The corner pixels stay out, which rounds the outline a little.
void PaintOutline(HDC dc, const RECT& area) {
  const auto [left, top, right, bottom] = area;
  for (const RECT& side :
       {RECT{left + 1, top, right - 1, top + 1}, RECT{left + 1, bottom - 1, right - 1, bottom},
        RECT{left, top + 1, left + 1, bottom - 1}, RECT{right - 1, top + 1, right, bottom - 1}}) {
    Tint(dc, side, kBlack, kOutlineOpacity);
  }
}

void PaintArrow(HDC dc, Arrow arrow, POINT centre) {
  for (POINT& corner : arrow) corner = {centre.x + corner.x, centre.y + corner.y};
  const Selected pen(dc, GetStockObject(DC_PEN));
  const Selected brush(dc, GetStockObject(DC_BRUSH));
  SetDCPenColor(dc, kArrowColor);
  SetDCBrushColor(dc, kArrowColor);
  Polygon(dc, arrow.data(), arrow.size());
}

}  // namespace

OutlookBar::OutlookBar(UiWindow& parent, Bounds bounds, Settings settings)
    : PaintedUnit(parent, bounds, {L"VelorinOutlookBar", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT}),
      onFolderOpened_(std::move(settings.onFolderOpened)) {}

void OutlookBar::AddFolder(std::string_view caption, Unit& content) {
  SetParent(content.Handle(), Handle());
  folders_.push_back({std::string(caption), &content});
  Arrange();
}

LRESULT OutlookBar::HandleMessage(const Message& message) {
  switch (message.id) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: Open(HeaderAt(message.lParam)); return 0;
    case WM_MOUSEMOVE: Hover(HeaderAt(message.lParam)); return 0;
    case WM_MOUSELEAVE: Hover(kNone); return 0;
    // Whoever coloured a unit and listened to it before it moved in goes on doing so.
    case WM_COMMAND:
    case WM_CTLCOLORLISTBOX:
      return SendMessageW(GetParent(Handle()), message.id, message.wParam, message.lParam);
    default: return PaintedUnit::HandleMessage(message);
  }
}

void OutlookBar::Paint(HDC dc, const RECT&) {
  for (int folder = 0; folder < Count(); ++folder) PaintHeader(dc, folder);
}

void OutlookBar::PaintHeader(HDC dc, int folder) const {
  const bool open = folder == current_;
  RECT area = HeaderOf(folder);
  InflateRect(&area, 0, -1);  // a gap between neighbours
  PaintOutline(dc, area);
  InflateRect(&area, -1, -1);
  const Glass closedGlass = folder == hovered_ ? kHoveredGlass : kClosedGlass;
  PaintGlass(dc, area, open ? kOpenGlass : closedGlass);

  PaintArrow(dc, open ? kArrowDown : kArrowRight, {kArrowCentre, (area.top + area.bottom) / 2});
  area.left = kCaptionIndent;
  DrawTextW(dc, ToWide(folders_[folder].caption).c_str(), -1, &area,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void OutlookBar::Open(int folder) {
  if (folder == kNone || folder == current_) return;
  const bool hadFocus = IsChild(Handle(), GetFocus());
  current_ = folder;
  Arrange();
  if (hadFocus) folders_[current_].content->Focus();
  Raise(onFolderOpened_, current_);
}

void OutlookBar::Hover(int folder) {
  if (std::exchange(hovered_, folder) == folder) return;
  Invalidate();
  if (folder == kNone) return;
  TRACKMOUSEEVENT tracking{.cbSize = sizeof tracking, .dwFlags = TME_LEAVE, .hwndTrack = Handle()};
  TrackMouseEvent(&tracking);
}

void OutlookBar::Arrange() {
  Unit& shown = *folders_[current_].content;
  for (const Folder& folder : folders_) {
    if (folder.content != &shown) folder.content->SetVisible(false);
  }
  shown.SetBounds({0, HeaderOf(current_).bottom, Width(), Height() - Count() * kHeaderHeight});
  shown.SetVisible(true);
  Invalidate();
}

// The headers up to the open folder's stand at the top, the others at the bottom.
RECT OutlookBar::HeaderOf(int folder) const {
  const int top =
      folder <= current_ ? folder * kHeaderHeight : Height() - (Count() - folder) * kHeaderHeight;
  return {0, top, Width(), top + kHeaderHeight};
}

int OutlookBar::HeaderAt(LPARAM position) const {
  for (int folder = 0; folder < Count(); ++folder) {
    const RECT header = HeaderOf(folder);
    if (PtInRect(&header, {GET_X_LPARAM(position), GET_Y_LPARAM(position)})) return folder;
  }
  return kNone;
}

}  // namespace platform
