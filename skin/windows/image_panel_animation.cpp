#include "skin/windows/image_panel_animation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "gdiplus/graphics.h"
#include "gdiplus/image.h"
#include "platform/failure.h"
#include "platform/window.h"
#include "skin/controls/container.h"

namespace skin {
namespace {

constexpr DWORD kMillisecondsPerDelayUnit = 10;
// For a frame that names no delay, such as the only one of a still picture.
constexpr DWORD kDefaultPause = 100;
// Without any pause the thread would keep the window's thread away from their locks.
constexpr DWORD kShortestPause = 1;
// A picture file keeps each delay in 16 bits; anything outside that did not come from one.
constexpr int kLongestDelay = 0xFFFF;

// How many milliseconds each frame stays. None for a picture that cannot be decoded.
std::vector<DWORD> PausesOf(const Picture& picture) {
  std::vector<DWORD> pauses;
  picture.WithImage([&](const gp::GpImage& image) {
    std::vector<int> delays;
    image.GetFrameDelays(delays);
    for (const int delay : delays) {
      const auto units = static_cast<DWORD>(std::clamp(delay, 0, kLongestDelay));
      pauses.push_back(std::max(units * kMillisecondsPerDelayUnit, kShortestPause));
    }
    pauses.resize(std::max(image.GetFrameCount(gp::FrameDimensionTime), 1), kDefaultPause);
  });
  return pauses;
}

}  // namespace

ImagePanelAnimation::ImagePanelAnimation(HWND window, Picture picture, const RECT& rect,
                                         Eraser erase)
    : window_(window),
      picture_(std::move(picture)),
      erase_(std::move(erase)),
      dc_(window),
      rect_(rect),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  thread_.Reset(CreateThread(nullptr, 0, AnimationThread, this, 0, nullptr));
}

ImagePanelAnimation::~ImagePanelAnimation() {
  SetEvent(stop_.Get());
  if (thread_) WaitForSingleObject(thread_.Get(), INFINITE);
}

void ImagePanelAnimation::Move(const Place& place) {
  const std::scoped_lock lock(mutex_);
  PaintParentBackground(window_, dc_.Get(), rect_);
  rect_ = place.CompletedBy(rect_);
}

DWORD CALLBACK ImagePanelAnimation::AnimationThread(void* self) noexcept {
  platform::Guarded([self] { static_cast<ImagePanelAnimation*>(self)->Play(); });
  return 0;
}

void ImagePanelAnimation::Play() {
  const std::vector<DWORD> pauses = PausesOf(picture_);
  const int count = static_cast<int>(pauses.size());
  if (count == 0) return;
  for (int frame = 0;; frame = (frame + 1) % count) {
    ShowFrame(frame);
    if (WaitForSingleObject(stop_.Get(), pauses[frame]) != WAIT_TIMEOUT) return;
  }
}

void ImagePanelAnimation::ShowFrame(int frame) {
  picture_.WithImage([&](gp::GpImage& image) {
    image.SelectActiveFrame(gp::FrameDimensionTime, frame);
    const std::scoped_lock lock(mutex_);
    erase_(dc_.Get(), rect_);
    gp::GpGraphics(dc_.Get()).DrawImageRectI(image, rect_.left, rect_.top, platform::Width(rect_),
                                             platform::Height(rect_));
    GdiFlush();  // this thread's batch must be out before another thread uses the DC
  });
}

}  // namespace skin
