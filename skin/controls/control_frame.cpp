#include "skin/controls/control_frame.h"

#include "platform/window.h"
#include "skin/controls/painting.h"
#include "skin/core/background.h"
#include "skin/core/geometry.h"
#include "skin/core/settings.h"

namespace skin {
namespace {

// In screen coordinates. A bar that the control lacks is empty.
struct ScrollBars {
  RECT horizontal;
  RECT vertical;
};

ScrollBars ScrollBarsOf(HWND control) {
  const auto bar = [control](DWORD style, LONG object) {
    SCROLLBARINFO info{.cbSize = sizeof info};
    if (platform::StyleOf(control) & style) GetScrollBarInfo(control, object, &info);
    return info.rcScrollBar;
  };
  return {bar(WS_HSCROLL, OBJID_HSCROLL), bar(WS_VSCROLL, OBJID_VSCROLL)};
}

// The client area with its scroll bars, in window coordinates. Opposite borders count as equal.
RECT InnerRectOf(HWND control) {
  const RECT whole = WholeRectOf(control);
  const RECT client = platform::ClientRectOf(control);
  const ScrollBars bars = ScrollBarsOf(control);
  const int width = client.right + platform::Width(bars.vertical);
  const int height = client.bottom + platform::Height(bars.horizontal);
  const int left = (whole.right - width) / 2;
  const int top = (whole.bottom - height) / 2;
  return {left, top, left + width, top + height};
}

platform::OwnedRegion MakeScrollBarsRegion(HWND control) {
  auto [horizontal, vertical] = ScrollBarsOf(control);
  if (!IsRectEmpty(&horizontal)) vertical.bottom += platform::Width(vertical);  // the corner
  platform::OwnedRegion region(CreateRectRgnIndirect(&horizontal));
  const platform::OwnedRegion other(CreateRectRgnIndirect(&vertical));
  CombineRgn(region.Get(), region.Get(), other.Get(), RGN_OR);
  return region;
}

MemoryDc DrawFrame(HWND control, const ControlFrame::Look& look, BorderAlphas alphas) {
  Surface surface(control, WholeRectOf(control));
  if (!surface) return {};
  surface.Veil();
  if (look.hot) {
    surface.Graphics().DrawRectangle(gp::GpPen(Accent(alphas.accent), 2), 1, 1, surface.Width() - 2,
                                     surface.Height() - 2);
  } else {
    OutlineEdge(surface, look.focused ? Accent(alphas.accent) : Black(alphas.rest));
  }
  MemoryDc picture = MakeMemoryDC(surface.Width(), surface.Height());
  surface.CopyTo(picture.Get());
  return picture;
}

}  // namespace

void PaintControlFrame(HWND control, ControlFrame& frame, BorderAlphas alphas) {
  const ControlFrame::Look look{.background = BackgroundStampOf(control),
                                .focused = frame.focused,
                                .hot = frame.hot,
                                .seeThrough = SkinTransparentControls,
                                .accent = SkinAccentColor};
  if (!frame.picture || look != frame.pictureLook) {
    frame.picture = DrawFrame(control, look, alphas);
    frame.pictureLook = look;
  }
  const RECT inner = InnerRectOf(control);
  const platform::WindowDc dc(control, platform::WindowDc::Area::Whole);
  ExcludeClipRect(dc.Get(), inner.left, inner.top, inner.right, inner.bottom);
  CopyPicture(frame.picture.Get(), dc.Get());
}

LRESULT PaintScrollBars(HWND control) {
  if (!HasScrollBars(control)) return 0;
  const platform::OwnedRegion bars = MakeScrollBarsRegion(control);
  return DefWindowProcW(control, WM_NCPAINT, reinterpret_cast<WPARAM>(bars.Get()), 0);
}

bool HasScrollBars(HWND control) {
  return (platform::StyleOf(control) & (WS_HSCROLL | WS_VSCROLL)) != 0;
}

}  // namespace skin
