#include "skin/controls/combo_box.h"

#include <string>

#include "platform/window.h"
#include "skin/controls/child_messages.h"
#include "skin/controls/control_brush.h"
#include "skin/controls/edit.h"
#include "skin/controls/painting.h"
#include "skin/core/geometry.h"
#include "skin/core/settings.h"
#include "skin/core/skinned_control.h"
#include "skin/core/text_drawing.h"

namespace skin {
namespace {

using Combo = SkinnedControl<ComboSkinRecord>;

constexpr int kButtonWidth = 18;
constexpr int kListButtonWidth = 17;  // of a drop-down list
constexpr int kMargin = 2;

HWND EditInside(HWND combo) { return FindWindowExA(combo, nullptr, WC_EDITA, nullptr); }

gp::Argb LineColor(bool lit) { return lit ? Accent(200) : Black(80); }

void DrawDropButton(Surface& surface, float width, bool hot) {
  const float left = surface.Width() - width - kMargin;
  const float height = surface.Height() - 2 * kMargin;
  gp::GpGraphics& graphics = surface.Graphics();
  Outline(graphics, RoundRectPath(left, kMargin, width - 1, height - 1, 4), LineColor(hot));
  graphics.FillPath(hot ? VerticalGradient(kMargin, White(100), height, Accent(150))
                        : VerticalGradient(kMargin, Accent(30), height, Accent(100)),
                    RoundRectPath(left + 1, kMargin + 1, width - 2, height - 2, 1));
  DrawCentred(surface, Picture::BuiltIn("arrow_down"), {left, kMargin, width, height});
}

void DrawSelectedText(Surface& surface, HWND combo) {
  DrawPlainText(surface.Graphics(), GetWindowTextStr(combo),
                MakeRectF(kMargin, (surface.Height() - kDefaultFontSize) / 2.0F,
                          surface.Width() - kListButtonWidth, surface.Height() - 2 * kMargin),
                {.color = kTextColorProperty.Of(combo)});
}

// The edge of a simple combo box's list is not spared: the skin's border runs over it.
void SpareChildren(HWND combo, HDC windowDc) {
  for (const HWND child : ChildrenOf(combo)) {
    RECT rect = GetRectInParentWindow(child);
    if (GetWindowClassName(child) == kDropListClass) InflateRect(&rect, -kMargin, -kMargin);
    ExcludeClipRect(windowDc, rect.left, rect.top, rect.right, rect.bottom);
  }
}

void PaintComboBox(const ComboSkinRecord& combo, bool hot) {
  Surface surface(combo.window, WholeRectOf(combo.window));
  if (!surface) return;
  surface.Veil();
  OutlineEdge(surface, LineColor(hot || combo.focused));
  switch (platform::StyleOf(combo.window) & CBS_DROPDOWNLIST) {
    case CBS_DROPDOWN: DrawDropButton(surface, kButtonWidth, hot); break;
    case CBS_DROPDOWNLIST:
      DrawDropButton(surface, kListButtonWidth, hot);
      DrawSelectedText(surface, combo.window);
      break;
  }
  const platform::WindowDc dc(combo.window, platform::WindowDc::Area::Whole);
  SpareChildren(combo.window, dc.Get());
  surface.CopyTo(dc.Get());
}

// Only the mouse move that enters a combo box paints it hot.
void PaintAtRest(const ComboSkinRecord& combo) { PaintComboBox(combo, false); }

void OnSetFocus(ComboSkinRecord& combo) {
  combo.focused = true;
  PaintAtRest(combo);
}

void OnMouseMove(const Combo& combo) {
  if (TrackHover(combo, HoverFamily::ComboBox)) PaintComboBox(*combo, true);
}

LRESULT OnEditColor(const Combo& combo, WPARAM dc, LPARAM edit) {
  return reinterpret_cast<LRESULT>(
      HandOutVeiledBrush(*combo.record, reinterpret_cast<HWND>(edit), reinterpret_cast<HDC>(dc)));
}

LRESULT CALLBACK ComboBoxSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const Combo combo = FindControl(window, &SkinWindowRecord::comboBoxes);
  if (!combo) return PassOn(window, message, wParam, lParam);
  if (const auto answer = AnswerPaintMessage(*combo, message, wParam, PaintAtRest,
                                             FramePainting::PaintedAnsweredZero)) {
    return *answer;
  }

  switch (message) {
    case WM_SETFOCUS: OnSetFocus(*combo); break;
    case WM_KILLFOCUS: combo->focused = false; break;
    case WM_MOUSEMOVE: OnMouseMove(combo); break;
    case WM_MOUSELEAVE:
      EndHover(combo);
      PaintAtRest(*combo);
      break;
    case WM_COMMAND: RepaintOnCommand(reinterpret_cast<HWND>(lParam), wParam); break;
    case WM_SETTEXT:
      if (EditInside(window)) InvalidateRect(window, nullptr, TRUE);
      break;
    case CB_SETCURSEL:  // the control shows the new item at once, in the system's look
    case CB_SELECTSTRING: InvalidateRect(window, nullptr, FALSE); break;
    case WM_CTLCOLOREDIT:
      if (SkinTransparentControls) return OnEditColor(combo, wParam, lParam);
      break;
  }
  return PassOn(window, message, wParam, lParam);
}

// Setting the text anew takes the highlight off it.
void RetypeSelection(HWND combo) {
  const LRESULT item = SendMessageW(combo, CB_GETCURSEL, 0, 0);
  const LRESULT length = item < 0 ? CB_ERR : SendMessageW(combo, CB_GETLBTEXTLEN, item, 0);
  if (length < 0) return;
  std::wstring text(length, L'\0');
  SendMessageW(combo, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text.data()));
  SendMessageW(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void SkinComboBox(SkinWindowRecord& record, HWND combo) {
  const HWND edit = EditInside(combo);
  if (edit) RetypeSelection(combo);
  RegisterControl(record, &SkinWindowRecord::comboBoxes, {.window = combo}, ComboBoxSkinProc);
  if (edit && SkinTransparentControls) SkinEdit(record, edit);
}

}  // namespace

void SkinEditsAndComboBoxes(SkinWindowRecord& record, HWND parent) {
  for (const HWND edit : ChildrenToSkin(parent, WC_EDITA)) SkinEdit(record, edit);
  for (const HWND combo : ChildrenToSkin(parent, WC_COMBOBOXA)) SkinComboBox(record, combo);
}

}  // namespace skin
