#include "skin/controls/progress_bar.h"

#include "platform/window.h"
#include "skin/controls/layout.h"
#include "skin/controls/painting.h"
#include "skin/core/geometry.h"
#include "skin/core/skinned_control.h"

namespace skin {
namespace {

std::optional<RECT> FilledPartOf(const ProgressSkinRecord& bar, SIZE size) {
  PBRANGE range{};
  SendMessageW(bar.window, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
  const auto position = static_cast<int>(SendMessageW(bar.window, PBM_GETPOS, 0, 0));
  return ProgressBarRect(size, bar.vertical, range.iLow, range.iHigh, position);
}

void DrawBar(Surface& surface, const RECT& bar, bool vertical) {
  const float top = bar.top;
  const gp::GpPath shape =
      RoundRectPath(1, top + 1, platform::Width(bar) - 3, platform::Height(bar) - 3, 3);
  const gp::PointF farSide =
      vertical ? MakePointF(surface.Width() - 1, top) : MakePointF(0, surface.Height() - 1);
  surface.Graphics().FillPath(gp::GpLineGradient({0, top}, farSide, White(90), Accent()), shape);
  Outline(surface.Graphics(), shape, Accent(150));
}

void PaintProgressBar(const ProgressSkinRecord& bar) {
  Surface surface(bar.window, WholeRectOf(bar.window));
  if (!surface) return;
  DrawTrack(surface, {.vertical = bar.vertical, .outlineAlpha = 50, .innerCorner = 1});
  if (const auto filled = FilledPartOf(bar, {surface.Width(), surface.Height()}))
    DrawBar(surface, *filled, bar.vertical);
  CopyToWindow(surface, bar.window);
}

LRESULT CALLBACK ProgressSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto bar = FindControl(window, &SkinWindowRecord::progressBars);
  if (!bar) return PassOn(window, message, wParam, lParam);
  if (const auto answer = AnswerPaintMessage(*bar, message, wParam, PaintProgressBar)) {
    return *answer;
  }
  return PassOn(window, message, wParam, lParam);
}

}  // namespace

void SkinProgressBars(SkinWindowRecord& record, HWND parent) {
  for (const HWND bar : ChildrenToSkin(parent, PROGRESS_CLASSA)) {
    RegisterControl(record, &SkinWindowRecord::progressBars,
                    {.window = bar, .vertical = (platform::StyleOf(bar) & PBS_VERTICAL) != 0},
                    ProgressSkinProc);
  }
}

}  // namespace skin
