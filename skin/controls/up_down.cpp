#include "skin/controls/up_down.h"

#include <array>

#include "platform/window.h"
#include "skin/controls/layout.h"
#include "skin/controls/painting.h"
#include "skin/core/geometry.h"
#include "skin/core/skinned_control.h"

namespace skin {
namespace {

using UpDown = SkinnedControl<UpDownSkinRecord>;

constexpr int kCornerSize = 3;

struct Half {
  UpDownHalf which;
  gp::RectF area;
  gp::PointF shadeFrom;
  gp::PointF shadeTo;
  const char* arrow;
  int whiteAtRest = 20;  // the alpha that its shading starts with
};

// An odd last row or column belongs to neither.
std::array<Half, 2> HalvesOf(SIZE size, bool horizontal) {
  const float width = size.cx;
  const float height = size.cy;
  const int half = (horizontal ? size.cx : size.cy) / 2;
  const float middle = half;
  using enum UpDownHalf;
  if (horizontal) {
    return {{{First, {0, 0, middle, height}, {0, 0}, {middle - 1, 0}, "arrow_left"},
             {Second, {middle, 0, middle, height}, {middle - 1, 0}, {width, 0}, "arrow_right"}}};
  }
  return {{{First, {0, 0, width, middle}, {0, 0}, {0, middle - 1}, "arrow_up", 60},
           {Second, {0, middle, width, middle}, {0, middle}, {0, height}, "arrow_down"}}};
}

gp::GpLineGradient ShadingOf(const Half& half, bool active, bool pressed) {
  if (!active) return {half.shadeFrom, half.shadeTo, White(half.whiteAtRest), Accent(100)};
  if (pressed) return {half.shadeFrom, half.shadeTo, Accent(100), White(150)};
  return {half.shadeFrom, half.shadeTo, White(100), Accent(150)};
}

void DrawHalf(Surface& surface, const Half& half, bool active, bool pressed) {
  const auto [x, y, width, height] = half.area;
  const gp::GpPath shape = RoundRectPath(x, y, width - 1, height - 1, kCornerSize);
  surface.Graphics().FillPath(ShadingOf(half, active, pressed), shape);
  DrawCentred(surface, Picture::BuiltIn(half.arrow), half.area);
  Outline(surface.Graphics(), shape, active ? Accent(200) : Black(100));
}

UpDownHalf HalfAt(const UpDownSkinRecord& upDown, POINT point) {
  const RECT whole = WholeRectOf(upDown.window);
  return UpDownHitHalf({whole.right, whole.bottom}, upDown.horizontal, point);
}

// `pointedAt` shows only while the control is hot.
void PaintUpDown(const UpDownSkinRecord& upDown, UpDownHalf pointedAt) {
  Surface surface(upDown.window, WholeRectOf(upDown.window));
  if (!surface) return;
  surface.Graphics().SetSmoothingMode(gp::SmoothingModeAntiAlias);
  surface.Graphics().SetCompositingQuality(gp::CompositingQualityHighQuality);
  Fill(surface.Graphics(),
       RoundRectPath(0, 0, surface.Width() - 1, surface.Height() - 1, kCornerSize), White(160));
  for (const Half& half : HalvesOf({surface.Width(), surface.Height()}, upDown.horizontal)) {
    DrawHalf(surface, half, upDown.hot && half.which == pointedAt, upDown.pressed);
  }
  CopyToWindow(surface, upDown.window);
}

void Repaint(const UpDownSkinRecord& upDown) {
  PaintUpDown(upDown, HalfAt(upDown, upDown.lastClick));
}

void OnMouseMove(const UpDown& upDown, POINT point) {
  const UpDownHalf half = HalfAt(*upDown, point);
  if (!TrackHover(upDown, HoverFamily::UpDown) && half == upDown->hotHalf) return;
  upDown->hot = true;
  upDown->hotHalf = half;
  PaintUpDown(*upDown, half);
}

void OnMouseLeave(const UpDown& upDown) {
  EndHover(upDown);
  upDown->hot = false;
  Repaint(*upDown);
}

LRESULT CALLBACK UpDownSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const UpDown upDown = FindControl(window, &SkinWindowRecord::upDowns);
  if (!upDown) return PassOn(window, message, wParam, lParam);
  if (const auto answer =
          AnswerPaintMessage(*upDown, message, wParam, Repaint, FramePainting::Blank)) {
    return *answer;
  }

  switch (message) {
    case WM_MOUSEMOVE: OnMouseMove(upDown, PointParameter(lParam)); break;
    case WM_MOUSELEAVE: OnMouseLeave(upDown); break;
    case WM_LBUTTONDOWN:  // the control invalidates itself on both
    case WM_LBUTTONUP:
      upDown->pressed = message == WM_LBUTTONDOWN;
      upDown->lastClick = PointParameter(lParam);
      break;
  }
  return PassOn(window, message, wParam, lParam);
}

}  // namespace

void SkinUpDowns(SkinWindowRecord& record, HWND parent) {
  for (const HWND upDown : ChildrenToSkin(parent, UPDOWN_CLASSA)) {
    RegisterControl(record, &SkinWindowRecord::upDowns,
                    {.window = upDown, .horizontal = (platform::StyleOf(upDown) & UDS_HORZ) != 0},
                    UpDownSkinProc);
  }
}

}  // namespace skin
