#include "skin/windows/title_button_fade.h"

#include "skin/windows/title_button_painter.h"
#include "skin/windows/title_buttons.h"

namespace skin {
namespace {

constexpr UINT kTickMilliseconds = 20;
constexpr int kSteps = 8;
constexpr int kAlphaPerStep = 30;

bool IsRunning(const TitleButtonFade& fade) { return fade.button > 0 && fade.step < kSteps; }

// Only one button fades out at a time: an earlier one goes dark at once.
void FadeOutHoveredButton(SkinWindowRecord& record) {
  if (record.hoveredTitleButton == 0) return;
  if (IsRunning(record.fadeOut)) RedrawTitleButton(record, record.fadeOut.button);
  record.fadeOut = {record.hoveredTitleButton};
  record.fadeIn = {};
  record.hoveredTitleButton = 0;
}

void AskForMouseLeave(SkinWindowRecord& record) {
  TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, record.window};
  record.mouseTracking = TrackMouseEvent(&request);
}

void StopFades(SkinWindowRecord& record) {
  KillTimer(record.window, FadeTimerOf(record.window));
  record.fadeTimerRunning = false;
  record.hoveredTitleButton = 0;
  record.fadeIn = {};
  record.fadeOut = {};
}

}  // namespace

int HoverTitleButtons(SkinWindowRecord& record, POINT point) {
  if (!record.mouseTracking) AskForMouseLeave(record);

  // Outside the strip the timer runs on, until the last glow has gone.
  const bool inStrip = IsInTitleButtonStrip(record, point);
  if (inStrip && !record.fadeTimerRunning) {
    SetTimer(record.window, FadeTimerOf(record.window), kTickMilliseconds, nullptr);
  }
  record.fadeTimerRunning = inStrip;

  const int hit = HitTestTitleButton(record, point);
  if (hit != record.hoveredTitleButton) {
    FadeOutHoveredButton(record);
    record.fadeIn = {hit};
    record.hoveredTitleButton = hit;
  }
  return hit;
}

void LeaveTitleButtons(SkinWindowRecord& record) {
  record.mouseTracking = false;
  FadeOutHoveredButton(record);
}

void StepTitleButtonFades(SkinWindowRecord& record) {
  TitleButtonFade& in = record.fadeIn;
  TitleButtonFade& out = record.fadeOut;
  if (IsRunning(in)) RedrawTitleButton(record, in.button, ++in.step * kAlphaPerStep);
  if (IsRunning(out)) RedrawTitleButton(record, out.button, (kSteps - ++out.step) * kAlphaPerStep);
  const bool mouseInStrip = record.mouseTracking && record.fadeTimerRunning;
  if (!mouseInStrip && !IsRunning(out)) StopFades(record);
}

}  // namespace skin
