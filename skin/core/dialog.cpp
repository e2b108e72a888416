#include "skin/core/dialog.h"

#include "platform/handle.h"
#include "platform/window.h"
#include "skin/controls/passes.h"
#include "skin/core/buttons.h"
#include "skin/core/dialog_painting.h"
#include "skin/core/fade_in.h"
#include "skin/core/geometry.h"
#include "skin/core/paint_permit.h"
#include "skin/core/skinned_control.h"

namespace skin {
namespace {

constexpr int kTitleHeight = 25;
constexpr int kCornerSize = 5;
constexpr SIZE kCloseButtonSize{36, 22};
constexpr SIZE kClosePictureSize{38, 18};
// How far the zone that takes the click lies from the box's top and right edges.
constexpr int kCloseZoneTop = 3;
constexpr int kCloseZoneBottom = 20;
constexpr int kCloseZoneRight = 5;

void LayoutDialogTitleButtons(SkinWindowRecord& box) {
  const int width = WholeRectOf(box.window).right;
  box.stripX = width - kCloseButtonSize.cx;
  for (TitleButtonEntry& button : box.titleButtons) {
    button.drawRect = {box.stripX, 0, width, kCloseButtonSize.cy};
  }
}

void FitToSize(SkinWindowRecord& box) {
  LayoutDialogTitleButtons(box);
  const RECT whole = WholeRectOf(box.window);
  platform::OwnedRegion region(
      CreateRoundRectRgn(0, 0, whole.right + 1, whole.bottom + 1, kCornerSize, kCornerSize));
  if (SetWindowRgn(box.window, region.Get(), TRUE)) region.Detach();
}

void OnPaint(SkinWindowRecord& box) {
  {
    const platform::PaintDc painting(box.window);
    PaintDialogFrame(box);
  }
  if (box.fadeInStarted) return;
  box.fadeInStarted = true;
  InvalidateVisibleChildren(box.window);  // one that painted earlier had no frame to show through
  StartFadeIn(box.window);
}

void SetCloseButtonHot(SkinWindowRecord& box, bool hot) {
  if (box.closeButtonHot == hot) return;
  box.closeButtonHot = hot;
  PaintDialogTitleButton(box, box.titleButtons.front(), hot);
}

// Owner-drawn buttons never become the default one, so Enter would answer OK with the focus on
// Cancel. 0 when the focus is not on a button.
LRESULT FocusedButtonAsDefault(const SkinWindowRecord& box) {
  const HWND focus = GetFocus();
  return FindButtonEntry(box, focus) != 0 ? MAKELONG(GetDlgCtrlID(focus), DC_HASDEFID) : 0;
}

// A static that paints itself, such as the empty one where a box has no icon, must not fill its
// place with the system's grey.
LRESULT LeaveBackground(HDC dc) {
  SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(GetStockObject(HOLLOW_BRUSH));
}

LRESULT CALLBACK DialogFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const RecordPtr box = RecordOf(window);
  if (!box) return PassOn(window, message, wParam, lParam);

  const bool onCloseButton = wParam == HTCLOSE;  // in the non-client mouse messages
  switch (message) {
    case WM_NCDESTROY: ReleaseSkinWindow(window); break;
    case WM_SETFOCUS: FadeOnFocus(window); break;
    case WM_SIZE: FitToSize(*box); break;
    case WM_PAINT: OnPaint(*box); return 0;
    case WM_NCPAINT: return 0;
    case WM_NCACTIVATE: return TRUE;
    case WM_DRAWITEM: DispatchOwnerDrawButton(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam)); break;
    case WM_NCHITTEST:
      return DialogFrameHitTest(platform::WindowRectOf(window), PointParameter(lParam));
    case WM_NCMOUSEMOVE: SetCloseButtonHot(*box, onCloseButton); [[fallthrough]];
    case WM_NCLBUTTONDOWN:
      if (onCloseButton) return 0;
      break;
    case WM_NCLBUTTONUP:
      if (!onCloseButton) break;
      SendMessageW(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_CHANGEUISTATE:
      if (LOWORD(wParam) == UIS_INITIALIZE) return 0;
      break;
    case WM_CTLCOLORSTATIC:
      if (!FindControl(reinterpret_cast<HWND>(lParam), &SkinWindowRecord::statics)) break;
      return LeaveBackground(reinterpret_cast<HDC>(wParam));
    case DM_GETDEFID:
      if (const LRESULT focused = FocusedButtonAsDefault(*box)) return focused;
      break;
  }
  return PassOn(window, message, wParam, lParam);
}

// The frame's painter has a fixed title style, so the record carries none.
void DescribeMessageBox(SkinWindowRecord& box) {
  box.isMessageBox = true;
  box.hasTitleBar = true;
  box.showTitleText = true;
  box.titleHeight = kTitleHeight;
  box.titleButtons = {{.width = kClosePictureSize.cx,
                       .height = kClosePictureSize.cy,
                       .picture = Picture::BuiltIn("dialog_close_button"),
                       .kind = TitleButtonKind::Close,
                       .toolTipText = "关闭"}};
  box.stripWidth = kClosePictureSize.cx + 3;
  box.stripHeight = kCloseButtonSize.cy;
}

}  // namespace

void SkinDialog(HWND dialog) {
  const PaintPermit permit;  // the passes read fonts through GDI+
  const RecordPtr box = AddSkinRecord(dialog);
  if (!box) return;
  DescribeMessageBox(*box);
  FitToSize(*box);
  AddStyle(dialog, WS_SYSMENU);
  RunDialogPasses(*box, dialog);
  // Without the procedure that fades it in, a box must not be made invisible.
  if (Subclass(*box, dialog, DialogFrameProc)) HideUntilFadeIn(dialog);
}

LRESULT DialogFrameHitTest(const RECT& box, POINT point) {
  const int fromRight = box.right - point.x;
  const int fromTop = point.y - box.top;
  if (fromRight > kCloseZoneRight && fromRight < kCloseButtonSize.cx && fromTop > kCloseZoneTop &&
      fromTop <= kCloseZoneBottom) {
    return HTCLOSE;
  }
  return fromTop > kTitleHeight ? HTCLIENT : HTCAPTION;
}

}  // namespace skin
