#include "skin/controls/static_control.h"

#include <string>

#include "platform/window.h"
#include "skin/controls/control_brush.h"
#include "skin/controls/painting.h"
#include "skin/core/background.h"
#include "skin/core/geometry.h"
#include "skin/core/skinned_control.h"
#include "skin/core/text_drawing.h"

namespace skin {
namespace {

constexpr Halo kHalo{.color = kWhite, .blur = 4};

HICON IconOf(HWND control) {
  return reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0));
}

HBITMAP BitmapIn(HWND control) {
  return reinterpret_cast<HBITMAP>(SendMessageW(control, STM_GETIMAGE, IMAGE_BITMAP, 0));
}

bool IsBlank(const StaticSkinRecord& control) {
  if (control.kind != StaticKind::Text) return !IconOf(control.window) && !BitmapIn(control.window);
  return platform::WideTextOf(control.window).find_first_not_of(L" 　") == std::wstring::npos;
}

// GDI+ sets text wider than GDI, by which the control was sized; hence the wider layout.
void DrawCaption(Surface& surface, const StaticSkinRecord& control) {
  DrawHaloText(surface.Graphics(), GetWindowTextStr(control.window),
               MakeRectF(-2, 2, surface.Width() + control.font.size + 10, surface.Height()),
               {.font = control.font, .color = kBlack}, kHalo);
}

gp::RectF PlaceImage(const Surface& surface, ImagePlacement placement, float width, float height) {
  const float spareX = surface.Width() - width;
  const float spareY = surface.Height() - height;
  switch (placement) {
    case ImagePlacement::Stretched: return surface.Area();
    case ImagePlacement::Centred: return {spareX / 2, spareY / 2, width, height};
    case ImagePlacement::BottomRight: return {spareX, spareY, width, height};
    default: return {0, 0, width, height};
  }
}

void DrawStaticBitmap(Surface& surface, const StaticSkinRecord& control) {
  gp::GpBitmap image;
  if (!image.CreateFromHBITMAP(BitmapIn(control.window))) {
    image.CreateFromHICON(IconOf(control.window));
  }
  const auto [x, y, width, height] =
      PlaceImage(surface, control.placement, image.GetWidth(), image.GetHeight());
  surface.Graphics().DrawImageRect(image, x, y, width, height);
}

void DrawStaticIcon(Surface& surface, const StaticSkinRecord& control) {
  const HICON icon = IconOf(control.window);
  if (control.placement == ImagePlacement::Stretched) {
    DrawIconEx(surface.Dc(), 0, 0, icon, surface.Width(), surface.Height(), 0, nullptr, DI_NORMAL);
  } else {
    DrawIcon(surface.Dc(), 0, 0, icon);
  }
}

void PaintStatic(const StaticSkinRecord& control) {
  Surface surface(control.window, platform::ClientRectOf(control.window));
  if (!surface) return;
  switch (control.kind) {
    case StaticKind::Text: DrawCaption(surface, control); break;
    case StaticKind::Bitmap: DrawStaticBitmap(surface, control); break;
    case StaticKind::Icon: DrawStaticIcon(surface, control); break;
  }
  surface.CopyTo(GetDCExcludingChildren(control.window).Get());
}

// A frame or a rectangle, say, has neither text nor image.
LRESULT LetPaintItself(HWND window) {
  const MemoryDc picture = CreateControlBackground(window, platform::ClientRectOf(window));
  const platform::PaintDc screen(window);
  if (!picture) return 0;
  PassOn(window, WM_PAINT, reinterpret_cast<WPARAM>(picture.Get()), 0);
  CopyPicture(picture.Get(), screen.Get());
  return 0;
}

LRESULT OnEraseBackground(HWND window, HDC dc) {
  SetBkMode(dc, TRANSPARENT);
  return SetTextColor(dc, kTextColorProperty.Of(window));
}

LRESULT CALLBACK StaticSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto control = FindControl(window, &SkinWindowRecord::statics);
  if (!control) return PassOn(window, message, wParam, lParam);

  switch (message) {
    case WM_DESTROY: ReleaseControlBrush(*control.record, window); break;
    case WM_SETTEXT:  // the control may show its new text at once, in the system's look
    case WM_MOVE: InvalidateRect(window, nullptr, TRUE); break;
    case WM_ERASEBKGND: return OnEraseBackground(window, reinterpret_cast<HDC>(wParam));
    case WM_PAINT:
      return IsBlank(*control) ? LetPaintItself(window) : PaintWhole(*control, PaintStatic);
  }
  return PassOn(window, message, wParam, lParam);
}

// By bits rather than by type, so frames and metafiles count as icons that have no image.
StaticKind KindOf(DWORD style) {
  if ((style & SS_ICON) == SS_ICON) return StaticKind::Icon;
  return (style & SS_BITMAP) == SS_BITMAP ? StaticKind::Bitmap : StaticKind::Text;
}

ImagePlacement PlacementOf(DWORD style) {
  if (style & SS_CENTERIMAGE) return ImagePlacement::Centred;
  if (style & SS_REALSIZECONTROL) return ImagePlacement::Stretched;
  return style & SS_RIGHTJUST ? ImagePlacement::BottomRight : ImagePlacement::TopLeft;
}

FontSpec FontOf(HWND control) {
  const FontSpec own = GetControlFont(control);
  return WithDefaults(own.face.empty() ? GetControlFont(GetParent(control)) : own);
}

}  // namespace

void SkinStatics(SkinWindowRecord& record, HWND parent) {
  for (const HWND control : ChildrenToSkin(parent, WC_STATICA)) {
    const DWORD style = platform::StyleOf(control);
    RegisterControl(record, &SkinWindowRecord::statics,
                    {control, KindOf(style), PlacementOf(style), FontOf(control)}, StaticSkinProc);
  }
}

}  // namespace skin
