#include "skin/controls/transparent_control.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/window.h"
#include "skin/controls/container.h"
#include "skin/controls/painting.h"
#include "skin/core/background.h"
#include "skin/core/geometry.h"
#include "skin/core/settings.h"
#include "skin/core/skinned_control.h"

namespace skin {
namespace {

using Control = SkinnedControl<TransparentControlRecord>;

constexpr std::array<std::string_view, 6> kVeiledClasses = {MONTHCAL_CLASSA,   WC_TABCONTROLA,
                                                            TOOLBARCLASSNAMEA, STATUSCLASSNAMEA,
                                                            WC_BUTTONA,        TRACKBAR_CLASSA};

bool IsVeiled(HWND window) {
  return std::ranges::find(kVeiledClasses, GetWindowClassName(window)) != kVeiledClasses.end();
}

bool IsRichEdit(HWND window) {
  const std::string name = GetWindowClassName(window);
  return name == "RichEdit20A" || name == "RichEdit20W";
}

// A part of the client area, where backgrounds are asked for: in window coordinates, inside the
// control's edge.
RECT InWindow(HWND window, RECT part) {
  const RECT client = GetClientRectInWindow(window);
  OffsetRect(&part, client.left, client.top);
  return part;
}

LRESULT PassOnToControl(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return PassOn(window, message, wParam, lParam, kTransparentProperties);
}

// Some controls paint the screen instead, and validate it as they do.
void AskToPaintInto(HWND window, Surface& snapshot) {
  PassOnToControl(window, WM_PAINT, reinterpret_cast<WPARAM>(snapshot.Dc()), 0);
}

void PaintVeiled(const Control& control, Surface& snapshot) {
  const HWND window = control->window;
  const COLORREF key = control->keyColor;
  const platform::PaintDc screen(window);
  AskToPaintInto(window, snapshot);
  const MemoryDc picture = MakeVeiledBackgroundDC(window);
  snapshot.CopyKeyedTo(picture.Get(), key);
  CopyPicture(picture.Get(), screen.Get());
}

// Shows a painting of that part of the client area, with the background for its key colour.
void ShowKeyed(HWND window, COLORREF key, Surface& painting, const RECT& part) {
  const MemoryDc picture = CreateControlBackground(window, InWindow(window, part));
  painting.CopyKeyedTo(picture.Get(), key);
  CopyPicture(picture.Get(), platform::WindowDc(window).Get(), {part.left, part.top});
}

void KeyFromScreen(HWND window, COLORREF key, const RECT& part) {
  Surface painting(window, InWindow(window, part));
  BitBlt(painting.Dc(), 0, 0, painting.Width(), painting.Height(), platform::WindowDc(window).Get(),
         part.left, part.top, SRCCOPY);
  ShowKeyed(window, key, painting, part);
}

void PaintKeyed(const Control& control, Surface& snapshot) {
  const HWND window = control->window;
  const COLORREF key = control->keyColor;
  RECT dirty{};
  GetUpdateRect(window, &dirty, FALSE);
  AskToPaintInto(window, snapshot);
  if (GetUpdateRect(window, nullptr, FALSE)) {
    const platform::PaintDc validated(window);
    ShowKeyed(window, key, snapshot, platform::ClientRectOf(window));
  } else {
    KeyFromScreen(window, key, dirty);
  }
  InvalidateVisibleChildren(window);
}

LRESULT OnPaint(const Control& control) {
  const HWND window = control->window;
  Surface snapshot(window, InWindow(window, platform::ClientRectOf(window)));
  if (!snapshot) return PassOnToControl(window, WM_PAINT, 0, 0);
  if (IsVeiled(window)) {
    PaintVeiled(control, snapshot);
  } else {
    PaintKeyed(control, snapshot);
  }
  return 0;
}

LRESULT CALLBACK TransparentControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const Control control = FindControl(window, &SkinWindowRecord::transparentControls);
  if (!control) return PassOnToControl(window, message, wParam, lParam);

  switch (message) {
    case WM_MOVE:
      if (SkinTransparentControls) InvalidateRect(window, nullptr, FALSE);
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (IsRichEdit(window)) InvalidateRect(window, nullptr, FALSE);
      break;
    case WM_ERASEBKGND:
      if (SkinTransparentControls) return EraseTransparently(wParam);
      break;
    case WM_PAINT:
      if (SkinChildControls) return OnPaint(control);
      break;
  }
  return PassOnToControl(window, message, wParam, lParam);
}

}  // namespace

void SkinTransparentControl(HWND control, std::optional<COLORREF> keyColor, COLORREF fillColor,
                            int fillAlpha) {
  const RecordPtr record = FindOwningRecord(control);
  if (!record) return;
  const TransparentControlRecord entry{control, keyColor.value_or(GetSysColor(COLOR_BTNFACE))};
  if (RegisterControl(*record, &SkinWindowRecord::transparentControls, entry,
                      TransparentControlProc) &&
      GetWindow(control, GW_CHILD)) {
    SkinContainer(control, false, fillColor, fillAlpha);
  }
}

void SkinToolbars(HWND parent) {
  for (const HWND toolbar : ChildrenOf(parent, TOOLBARCLASSNAMEA)) SkinTransparentControl(toolbar);
}

}  // namespace skin
