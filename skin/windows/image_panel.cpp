// The panel's window, settings and cache. Its items are in image_panel_items.cpp.
#include "skin/windows/image_panel.h"

#include <utility>

#include "gdiplus/graphics.h"
#include "platform/window.h"
#include "skin/controls/container.h"
#include "skin/core/background.h"
#include "skin/core/geometry.h"
#include "skin/core/paint_permit.h"
#include "skin/core/properties.h"
#include "skin/core/settings.h"
#include "skin/windows/image_panel_animation.h"

namespace skin {
namespace {

constexpr DWORD kHoverMilliseconds = 1;

constexpr platform::Subclass kPanelSubclass{"ImagePanel"};

// Also where the panel's messages go once the panel object has gone.
LRESULT CALLBACK PassOnFromPanel(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = kPanelSubclass.PassOn(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) ForgetProperties(window);
  return result;
}

void MakeBackgroundPanel(HWND window) {
  SkinContainer(window, /*paint=*/false);
  kIsBackgroundPanelProperty.Set(window, true);
  kPanelAboveProperty.Set(window, FindBackgroundPanelAncestor(window));
}

void Change(Tint& tint, std::optional<COLORREF> color, std::optional<int> alpha) {
  tint = {color.value_or(tint.color), static_cast<BYTE>(alpha.value_or(tint.alpha))};
}

}  // namespace

ImagePanel::ImagePanel() : thunk_(*this, &ImagePanel::WndProc, PassOnFromPanel) {}

ImagePanel::~ImagePanel() { Reset(); }

void ImagePanel::Attach(HWND window, const PanelOptions& options) {
  if (window_ || !IsWindow(window) || kPanelSubclass.IsOn(window) || !thunk_.Address()) return;
  window_ = window;
  dirty_ = true;
  look_ = {.shape = options.shape,
           .frameLayout = options.frameLayout,
           .outlined = options.outlined,
           .separatorColor = options.separatorColor,
           .picture = Picture(options.picture),
           .placement = options.placement,
           .gradient = look_.gradient};
  if (SkinChildControls && GetWindow(window, GW_CHILD)) MakeBackgroundPanel(window);
  if (!kPanelSubclass.Attach(window, thunk_.Address())) return Reset();
  Refresh();  // a panel that is on the screen already takes its new look at once
}

void ImagePanel::Reset() {
  animation_.reset();
  if (window_) {
    cache_.Reset();
    kPanelPictureProperty.Remove(window_);
    kIsBackgroundPanelProperty.Remove(window_);
    NoteBackgroundChanged();
    kPanelSubclass.Detach(std::exchange(window_, nullptr));
  }
  look_ = {};
  images_.clear();
  texts_.clear();
  hovered_ = false;
}

void ImagePanel::Refresh() {
  dirty_ = true;
  // To InvalidateRect the null window means every window on the desktop.
  if (window_) InvalidateRect(window_, nullptr, FALSE);
}

void ImagePanel::SetPicture(platform::ByteView picture, PicturePlacement placement) {
  look_.picture = Picture(picture);
  look_.placement = placement;
  Refresh();
}

void ImagePanel::SetPictureStyle(FrameLayout layout, int frameWidth, COLORREF frameColor,
                                 int frameAlpha) {
  look_.frameLayout = layout;
  look_.frameWidth = frameWidth;
  Change(look_.frameTint, frameColor, frameAlpha);
  Refresh();
}

void ImagePanel::SetGradient(const GradientOptions& options) {
  look_.gradient = options.mode.value_or(look_.gradient);
  Change(look_.gradientStart, options.startColor, options.startAlpha);
  Change(look_.gradientEnd, options.endColor, options.endAlpha);
}

void ImagePanel::SetOutlineColor(std::optional<COLORREF> color, std::optional<int> alpha) {
  Change(look_.outlineTint, color, alpha);
}

void ImagePanel::SetMouseEnterHandler(std::function<void()> handler) {
  onMouseEnter_ = std::move(handler);
}

void ImagePanel::SetMouseLeaveHandler(std::function<void()> handler) {
  onMouseLeave_ = std::move(handler);
}

void ImagePanel::Paint(HDC dc) {
  if (!window_) return;
  RenderCache();
  const RECT client = platform::ClientRectOf(window_);
  if (dc) {
    BlitRect(dc, client);
  } else {
    ShowRect(client);
  }
}

void ImagePanel::PaintFromCache(HDC dc) {
  if (!window_) return;
  ExcludeChildren(window_, dc);
  BlitRect(dc, platform::ClientRectOf(window_));
}

void ImagePanel::BlitRect(HDC dc, const RECT& rect) {
  const std::scoped_lock lock(cacheMutex_);
  if (!cache_) return;
  BitBlt(dc, rect.left, rect.top, platform::Width(rect), platform::Height(rect), cache_.Get(),
         rect.left, rect.top, SRCCOPY);
}

void ImagePanel::RepaintBackgroundRect(const RECT& rect, gp::GpGraphics* graphics,
                                       bool copyToWindow) {
  DrawOnCache([&](gp::GpGraphics& own) { RestoreGround(graphics ? *graphics : own, rect); });
  if (copyToWindow) ShowRect(rect);
}

void ImagePanel::StartAnimation(platform::ByteView picture, const Place& place) {
  if (animation_ || !window_) return;
  Picture frames(picture);
  const RECT rect = place.CompletedBy(frames);
  animation_ = std::make_unique<ImagePanelAnimation>(window_, std::move(frames), rect,
                                                     std::bind_front(&ImagePanel::BlitRect, this));
}

void ImagePanel::MoveAnimation(const Place& place) {
  if (animation_) animation_->Move(place);
}

void ImagePanel::StopAnimation() {
  animation_.reset();
  Refresh();
}

LRESULT ImagePanel::WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window != window_) return PassOnFromPanel(window, message, wParam, lParam);
  switch (message) {
    case WM_MOVE: return OnMove(wParam, lParam);
    case WM_SIZE: dirty_ = true; break;
    case WM_PAINT: return OnPaint(wParam, lParam);
    case WM_ERASEBKGND: SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT); return 1;
    case WM_NCDESTROY: return OnNcDestroy(wParam, lParam);
    case WM_MOUSEMOVE: OnMouseMove(); break;
    case WM_MOUSEHOVER: OnHoverChanged(true); break;
    case WM_MOUSELEAVE: OnHoverChanged(false); break;
    default: break;
  }
  return PassOnFromPanel(window, message, wParam, lParam);
}

// What lies behind the panel changes as it moves.
LRESULT ImagePanel::OnMove(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = PassOnFromPanel(window_, WM_MOVE, wParam, lParam);
  Paint();
  return result;
}

LRESULT ImagePanel::OnPaint(WPARAM wParam, LPARAM lParam) {
  const HWND window = window_;
  {
    const platform::PaintDc dc(window);
    if (std::exchange(dirty_, false)) {
      Paint(dc.Get());
    } else {
      PaintFromCache(dc.Get());
    }
  }
  return DefWindowProcW(window, WM_PAINT, wParam, lParam);
}

LRESULT ImagePanel::OnNcDestroy(WPARAM wParam, LPARAM lParam) {
  const HWND window = window_;
  Reset();
  return PassOnFromPanel(window, WM_NCDESTROY, wParam, lParam);
}

void ImagePanel::OnMouseMove() {
  if (hovered_) return;
  TRACKMOUSEEVENT request{sizeof request, TME_HOVER | TME_LEAVE, window_, kHoverMilliseconds};
  TrackMouseEvent(&request);
}

void ImagePanel::OnHoverChanged(bool hovered) {
  hovered_ = hovered;
  // A copy, because a handler may replace itself.
  if (const auto handler = hovered ? onMouseEnter_ : onMouseLeave_) handler();
}

void ImagePanel::RenderCache() {
  const std::scoped_lock lock(cacheMutex_);
  cache_ = CreateControlBackground(window_, platform::ClientRectOf(window_));
  kPanelPictureProperty.Set(window_, cache_.Get());
  DrawOnCache([this](gp::GpGraphics& graphics) {
    const SIZE client = SizeOf(cache_.Get());
    DrawPanelGround(graphics, look_, client);
    for (const ImagePanelImageItem& item : images_) item.Draw(graphics);
    for (const ImagePanelTextItem& item : texts_) item.Draw(graphics);
    DrawPanelOutline(graphics, look_, client);
  });
}

void ImagePanel::DrawOnCache(const std::function<void(gp::GpGraphics&)>& draw) {
  const PaintPermit permit;
  const std::scoped_lock lock(cacheMutex_);
  if (!permit || !cache_) return;
  gp::GpGraphics graphics(cache_.Get());
  draw(graphics);
  graphics.Delete();
  GdiFlush();  // the animation's thread may be the next to read the cache
  if (kIsBackgroundPanelProperty.Of(window_)) NoteBackgroundChanged();
}

void ImagePanel::RestoreGround(gp::GpGraphics& onCache, const RECT& rect) {
  PaintParentBackground(window_, cache_.Get(), rect);
  RedrawPanelPicture(onCache, look_, SizeOf(cache_.Get()), rect);
}

void ImagePanel::ShowRect(const RECT& rect) {
  if (window_) BlitRect(GetDCExcludingChildren(window_).Get(), rect);
}

}  // namespace skin
