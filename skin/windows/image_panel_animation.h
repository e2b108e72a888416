// Plays an animated picture straight onto a window, from a thread of its own, for as long as the
// object lives. It is made, moved and destroyed on the window's thread.
#pragma once

#include <windows.h>

#include <functional>
#include <mutex>

#include "platform/handle.h"
#include "skin/core/picture.h"
#include "skin/windows/image_panel_items.h"

namespace skin {

class ImagePanelAnimation : platform::Pinned {
 public:
  // Wipes the previous frame off a rectangle of the DC. It runs on the animation's thread.
  using Eraser = std::function<void(HDC, const RECT&)>;

  ImagePanelAnimation(HWND window, Picture picture, const RECT& rect, Eraser erase);
  // Waits for a frame that is being drawn, but not for its delay to pass.
  ~ImagePanelAnimation();

  // The old place shows what lies behind the window, the new one the next frame.
  void Move(const Place& place);

 private:
  static DWORD CALLBACK AnimationThread(void* self) noexcept;
  void Play();
  void ShowFrame(int frame);

  HWND window_;
  Picture picture_;
  Eraser erase_;

  std::mutex mutex_;  // for the DC and the rectangle
  platform::WindowDc dc_;
  RECT rect_;

  platform::OwnedHandle stop_;
  platform::OwnedHandle thread_;
};

}  // namespace skin
