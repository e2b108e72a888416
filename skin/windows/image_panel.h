// Takes over the painting of a drawing panel in a skinned window. The panel's look is rendered over
// what lies behind it into a cache, which is copied to the screen and is also the background of the
// panel's child controls.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/handle.h"
#include "skin/core/memory_dc.h"
#include "skin/windows/image_panel_items.h"
#include "skin/windows/image_panel_look.h"
#include "skin/windows/method_thunk.h"

namespace skin {

class ImagePanelAnimation;

struct PanelOptions {
  PanelShape shape = PanelShape::RoundRectangle;
  FrameLayout frameLayout = FrameLayout::None;
  bool outlined = false;
  COLORREF separatorColor = 0;
  platform::ByteView picture{};
  PicturePlacement placement = PicturePlacement::TopLeft;
};

// What is left out keeps its value.
struct GradientOptions {
  std::optional<GradientMode> mode{};
  std::optional<COLORREF> startColor{};
  std::optional<int> startAlpha{};
  std::optional<COLORREF> endColor{};
  std::optional<int> endAlpha{};
};

// Only the low byte of an alpha counts. The object and its window may end in either order.
class ImagePanel : platform::Pinned {
 public:
  ImagePanel();
  ~ImagePanel();

  // Does nothing when this object already has a window or the window already has a panel.
  void Attach(HWND window, const PanelOptions& options = {});
  // Lets go of the window and forgets the look and the items. Destroying the window does this too.
  void Reset();
  HWND GetHwnd() const { return window_; }

  // Has the next paint render everything again, as is needed after the theme has changed.
  void Refresh();
  void SetPicture(platform::ByteView picture,
                  PicturePlacement placement = PicturePlacement::TopLeft);
  void SetPictureStyle(FrameLayout layout, int frameWidth, COLORREF frameColor, int frameAlpha);
  // These two show only after the next Refresh.
  void SetGradient(const GradientOptions& options = {});
  void SetOutlineColor(std::optional<COLORREF> color = {}, std::optional<int> alpha = {});

  void SetMouseEnterHandler(std::function<void()> handler);
  void SetMouseLeaveHandler(std::function<void()> handler);

  // Renders the cache and shows it, through a DC of its own when none is given.
  void Paint(HDC dc = nullptr);
  void PaintFromCache(HDC dc);
  void BlitRect(HDC dc, const RECT& rect);
  // Brings back the background and the picture in a rectangle of the cache, and nothing else that
  // lay there. A given graphics must be one on the cache.
  void RepaintBackgroundRect(const RECT& rect, gp::GpGraphics* graphics, bool copyToWindow);

  // Items count from 1, and an index out of range does nothing. Without a graphics an item is
  // drawn through the cache straight to the window.

  // Gives the new index, or 0 for an empty picture. The size defaults to the picture's own.
  int AddImage(platform::ByteView picture, const Place& place = {}, bool drawNow = false);
  void ModifyImage(int index, std::optional<platform::ByteView> picture, const Place& place = {});
  bool RedrawImage(int index);
  void DrawImageItem(int index, gp::GpGraphics* graphics = nullptr);
  int ImageCount() const { return static_cast<int>(images_.size()); }

  // Gives the new index. The text shows at the next render or RedrawText.
  int AddText(std::string text, const PanelTextOptions& options = {});
  bool ModifyText(int index, std::optional<std::string> text = {},
                  const PanelTextOptions& options = {});
  bool RedrawText(int index);
  void DrawTextItem(int index, gp::GpGraphics* graphics = nullptr);
  std::string GetText(int index = 1) const;
  int TextCount() const { return static_cast<int>(texts_.size()); }

  // Plays an animated GIF on the window. Ignored while one is playing.
  void StartAnimation(platform::ByteView picture, const Place& place = {});
  void MoveAnimation(const Place& place);
  void StopAnimation();

 private:
  LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnPaint(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcDestroy(WPARAM wParam, LPARAM lParam);
  void OnMouseMove();
  void OnHoverChanged(bool hovered);

  void RenderCache();
  // Does nothing while there is no cache.
  void DrawOnCache(const std::function<void(gp::GpGraphics&)>& draw);
  void RestoreGround(gp::GpGraphics& onCache, const RECT& rect);
  void ShowRect(const RECT& rect);
  template <typename Item>
  bool DrawItem(const Item* item, gp::GpGraphics* graphics);

  WindowProcThunk thunk_;
  HWND window_ = nullptr;
  PanelLook look_;
  std::vector<ImagePanelImageItem> images_;
  std::vector<ImagePanelTextItem> texts_;

  bool hovered_ = false;
  std::function<void()> onMouseEnter_;
  std::function<void()> onMouseLeave_;

  bool dirty_ = true;
  std::recursive_mutex cacheMutex_;  // the animation's thread copies from the cache
  MemoryDc cache_;
  std::unique_ptr<ImagePanelAnimation> animation_;
};

}  // namespace skin
