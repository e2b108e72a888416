#include "skin/controls/trackbar.h"

#include "platform/window.h"
#include "skin/controls/painting.h"
#include "skin/core/geometry.h"
#include "skin/core/settings.h"
#include "skin/core/skinned_control.h"

namespace skin {
namespace {

using Trackbar = SkinnedControl<TrackbarSkinRecord>;

constexpr float kThinChannel = 4;  // for a trackbar with a selection, whose own channel is wide
constexpr float kThumbSize = 4;
constexpr float kHotThumbSize = 11;
// At the end of the range the small thumb and the travelled line are carried on to the channel's.
constexpr float kThumbOverrun = 8;
constexpr float kTravelOverrun = 10;

// A trackbar measured along its channel and across it, whichever way it lies.
struct Track {
  bool vertical;
  float start;  // along
  float length;
  float thumb;
  float side;  // across
  float thickness;
  float maximum;
  bool atEnd;

  gp::PointF PointAt(float along, float across) const {
    return vertical ? gp::PointF{across, along} : gp::PointF{along, across};
  }

  gp::RectF RectAt(float along, float across, float alongSize, float acrossSize) const {
    const gp::PointF corner = PointAt(along, across);
    const gp::PointF size = PointAt(alongSize, acrossSize);
    return {corner.x, corner.y, size.x, size.y};
  }
};

float Ask(HWND trackbar, UINT question) {
  return static_cast<int>(SendMessageW(trackbar, question, 0, 0));
}

RECT AskRect(HWND trackbar, UINT question) {
  RECT rect{};
  SendMessageW(trackbar, question, 0, reinterpret_cast<LPARAM>(&rect));
  return rect;
}

Track Measure(const TrackbarSkinRecord& trackbar) {
  // A vertical trackbar, too, reports its channel as if it lay on its side.
  const RECT channel = AskRect(trackbar.window, TBM_GETCHANNELRECT);
  const RECT thumb = AskRect(trackbar.window, TBM_GETTHUMBRECT);
  Track track{.vertical = (trackbar.style & TBS_VERT) != 0};
  track.start = channel.left;
  track.length = platform::Width(channel);
  track.thumb = track.vertical ? thumb.top : thumb.left;
  track.side = channel.top;
  track.thickness = platform::Height(channel);
  if (trackbar.style & TBS_ENABLESELRANGE) {
    track.side += (track.thickness - kThinChannel) / 2;
    track.thickness = kThinChannel;
  }
  track.maximum = Ask(trackbar.window, TBM_GETRANGEMAX);
  track.atEnd = Ask(trackbar.window, TBM_GETPOS) == track.maximum;
  return track;
}

void DrawChannel(Surface& surface, const Track& track) {
  const auto [x, y, width, height] =
      track.RectAt(track.start, track.side, track.length, track.thickness);
  const gp::PointF farSide = track.PointAt(track.start, track.side + track.thickness);
  surface.Graphics().FillPath(gp::GpLineGradient({x, y}, farSide, Black(50), Black(30)),
                              RoundRectPath(x, y, width, height, 1));
}

float HotThumbShift(DWORD style) {
  if (style & TBS_NOTICKS) return 0;
  if (style & TBS_TOP) return 2;
  return style & TBS_BOTH ? 1 : 0;
}

gp::RectF ThumbRect(const TrackbarSkinRecord& trackbar, const Track& track) {
  if (trackbar.hot) {
    return track.RectAt(track.thumb, track.side - 4 + HotThumbShift(trackbar.style), kHotThumbSize,
                        kHotThumbSize);
  }
  return track.RectAt(track.thumb + (track.atEnd ? kThumbOverrun : 0), track.side - 0.5F,
                      kThumbSize, kThumbSize);
}

void DrawThumb(Surface& surface, const gp::RectF& rect, float shadeLength) {
  const gp::GpPath circle = EllipsePath(rect.x, rect.y, rect.width, rect.height);
  gp::GpGraphics& graphics = surface.Graphics();
  Fill(graphics, circle, White());
  graphics.FillPath(VerticalGradient(rect.y, White(0), rect.y + shadeLength, Black(90)), circle);
  Outline(graphics, circle, Black(50));
}

void DrawStretch(Surface& surface, const Track& track, float from, float length, gp::Argb color) {
  const auto [x, y, width, height] = track.RectAt(from, track.side + 1, length, 1);
  Outline(surface.Graphics(), RectanglePath(x, y, width, height), color);
}

void DrawSelection(Surface& surface, const Track& track, HWND trackbar) {
  const float from = Ask(trackbar, TBM_GETSELSTART) * track.length / track.maximum;
  const float to = Ask(trackbar, TBM_GETSELEND) * track.length / track.maximum;
  DrawStretch(surface, track, track.start + from - 1, to - from, White(160));
}

void PaintTrackbar(const TrackbarSkinRecord& trackbar) {
  Surface surface(trackbar.window, WholeRectOf(trackbar.window));
  if (!surface) return;
  const Track track = Measure(trackbar);
  if (SkinTrackbarBox) {
    DrawTrack(surface, {.vertical = track.vertical, .outlineAlpha = 30, .innerCorner = 3});
  }
  DrawChannel(surface, track);
  DrawThumb(surface, ThumbRect(trackbar, track), track.length);
  if ((trackbar.style & TBS_ENABLESELRANGE) && track.maximum != 0) {
    DrawSelection(surface, track, trackbar.window);
  }
  const float travelled = track.thumb - track.start - 1 + (track.atEnd ? kTravelOverrun : 0);
  DrawStretch(surface, track, track.start, travelled, Accent(200));
  CopyToWindow(surface, trackbar.window);
}

void SetHot(const Trackbar& trackbar, bool hot) {
  trackbar->hot = hot;
  PaintTrackbar(*trackbar);
}

LRESULT CALLBACK TrackbarSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const Trackbar trackbar = FindControl(window, &SkinWindowRecord::trackbars);
  if (!trackbar) return PassOn(window, message, wParam, lParam);
  if (const auto answer = AnswerPaintMessage(*trackbar, message, wParam, PaintTrackbar)) {
    return *answer;
  }

  switch (message) {
    case WM_MOUSEMOVE:
      if (TrackHover(trackbar, HoverFamily::Trackbar)) SetHot(trackbar, true);
      break;
    case WM_MOUSELEAVE:
      EndHover(trackbar);
      SetHot(trackbar, false);
      break;
  }
  return PassOn(window, message, wParam, lParam);
}

}  // namespace

void SkinTrackbars(SkinWindowRecord& record, HWND parent) {
  for (const HWND trackbar : ChildrenToSkin(parent, TRACKBAR_CLASSA)) {
    RegisterControl(record, &SkinWindowRecord::trackbars,
                    {.window = trackbar, .style = platform::StyleOf(trackbar)}, TrackbarSkinProc);
  }
}

}  // namespace skin
