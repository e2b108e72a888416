#include "skin/core/buttons.h"

#include "platform/handle.h"
#include "platform/window.h"
#include "skin/core/button_painters.h"
#include "skin/core/geometry.h"
#include "skin/core/skinned_control.h"

namespace skin {
namespace {

using Button = SkinnedControl<SkinButtonEntry>;

Button FindButton(HWND window) { return FindControl(window, &SkinWindowRecord::buttons); }

bool IsOwnerDrawn(SkinButtonKind kind) {
  return kind != SkinButtonKind::Radio && kind != SkinButtonKind::CheckBox;
}

void PaintButton(const SkinButtonEntry& button, HDC dc, UINT state, const RECT& rect) {
  switch (button.kind) {
    case SkinButtonKind::Push: return PaintPushButton(button, dc, state, rect);
    case SkinButtonKind::Icon: return PaintIconButton(button, dc, state, rect);
    case SkinButtonKind::Picture: return PaintPictureButton(button, dc, state, rect);
    case SkinButtonKind::Radio: return PaintRadioButton(button, dc, state, rect);
    case SkinButtonKind::CheckBox: return PaintCheckBox(button, dc, state, rect);
  }
}

void DrawButtonNow(const SkinButtonEntry& button, UINT state = 0) {
  // A button that its own click disabled still hears the mouse leave.
  if (!IsWindowEnabled(button.window)) state |= ODS_DISABLED;
  PaintButton(button, platform::WindowDc(button.window).Get(), state,
              platform::ClientRectOf(button.window));
}

void OnMouseMove(const Button& button) {
  if (TrackHover(button, HoverFamily::Button)) DrawButtonNow(*button, ODS_HOTLIGHT);
}

void OnMouseLeave(const Button& button) {
  EndHover(button);
  DrawButtonNow(*button, button->focused ? ODS_FOCUS : 0);
}

LRESULT OnEraseBackground(HWND window, HDC dc) {
  SetBkMode(dc, TRANSPARENT);
  return SetTextColor(dc, kTextColorProperty.Of(window));
}

// The messages on which the button class may draw a check box or radio button without a WM_PAINT.
bool ChangesLook(UINT message, WPARAM wParam) {
  switch (message) {
    case BM_SETCHECK:
    case BM_SETSTATE:
    case WM_LBUTTONDOWN:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_SETTEXT:
    case WM_ENABLE:
    case WM_UPDATEUISTATE: return true;
    case WM_KEYDOWN: return wParam == VK_SPACE;
    default: return false;
  }
}

LRESULT HandleCheckOrRadio(const Button& button, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = button->window;
  if (message == WM_PAINT) {
    const platform::PaintDc painting(window);
    DrawButtonNow(*button);
    return 0;
  }
  const LRESULT result = PassOn(window, message, wParam, lParam);
  if (ChangesLook(message, wParam)) {
    if (const Button survivor = FindButton(window)) DrawButtonNow(*survivor);
  }
  return result;
}

LRESULT HandleOwnerDrawn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A dialog that names its default button would take the drawing away from the skin.
  if (message == BM_SETSTYLE) wParam = (wParam & ~WPARAM{BS_TYPEMASK}) | BS_OWNERDRAW;
  return PassOn(window, message, wParam, lParam);
}

SkinButtonEntry* RegisterButton(SkinWindowRecord& record, HWND button) {
  return RegisterControl(record, &SkinWindowRecord::buttons,
                         SkinButtonEntry{.window = button,
                                         .caption = GetWindowTextStr(button),
                                         .font = WithDefaults(GetControlFont(button)),
                                         .focused = GetFocus() == button},
                         ButtonSkinProc);
}

}  // namespace

void SkinPushButtons(SkinWindowRecord& record, HWND parent) {
  for (const HWND button : ChildrenToSkin(parent, "BUTTON")) {
    if (IsPushButtonStyle(button) && FindButtonEntry(record, button) == 0) {
      SkinButton(record, button, SkinButtonKind::Push);
    }
  }
}

bool IsPushButtonStyle(HWND button) {
  const DWORD type = platform::StyleOf(button) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_USERBUTTON;
}

SkinButtonEntry* SkinButton(SkinWindowRecord& record, HWND button, SkinButtonKind kind) {
  const Button known = FindButton(button);
  SkinButtonEntry* entry = known ? known.entry : RegisterButton(record, button);
  if (!entry) return nullptr;
  entry->kind = kind;
  if (IsOwnerDrawn(kind)) AddStyle(button, BS_OWNERDRAW);
  return entry;
}

int FindButtonEntry(const SkinWindowRecord& record, HWND button) {
  return IndexInFamily(record.buttons, button);
}

LRESULT CALLBACK ButtonSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const Button button = FindButton(window);
  if (!button) return PassOn(window, message, wParam, lParam);

  switch (message) {
    case WM_MOUSEMOVE: OnMouseMove(button); break;
    case WM_MOUSELEAVE: OnMouseLeave(button); break;
    case WM_LBUTTONUP: EndHover(button); break;  // the next move paints the hot look again
    case WM_MOVE: InvalidateRect(window, nullptr, TRUE); break;
    case WM_SETFOCUS: button->focused = true; break;
    case WM_KILLFOCUS: button->focused = false; break;
    case WM_SETTEXT: button->caption = TextParameter(lParam); break;
    case WM_ERASEBKGND: return OnEraseBackground(window, reinterpret_cast<HDC>(wParam));
    case WM_NCPAINT: return 1;
    case WM_LBUTTONDBLCLK: return 0;
  }
  return IsOwnerDrawn(button->kind) ? HandleOwnerDrawn(window, message, wParam, lParam)
                                    : HandleCheckOrRadio(button, message, wParam, lParam);
}

void DispatchOwnerDrawButton(const DRAWITEMSTRUCT& item) {
  if (item.CtlType != ODT_BUTTON) return;
  const Button button = FindButton(item.hwndItem);
  if (button && IsOwnerDrawn(button->kind)) {
    PaintButton(*button, item.hDC, item.itemState, item.rcItem);
  }
}

}  // namespace skin
