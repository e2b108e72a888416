/*
 * Paints a header control's items in place of the control's own painting. HeaderSkinProc keeps the
 * hot item, the pressed item and the button state in the control's record, and PaintHeader reads
 * them whenever it draws, for a paint message or straight from a mouse move. Item numbers run from
 * 1 here, so that 0 can mean no item; the header's own messages count from 0, hence `number - 1`.
 * Mouse messages go on to the control once the record is updated.
 */
#include "skin/controls/header.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "platform/text.h"
#include "platform/window.h"
#include "skin/controls/layout.h"
#include "skin/controls/painting.h"
#include "skin/core/geometry.h"
#include "skin/core/skinned_control.h"
#include "skin/core/text_drawing.h"

namespace skin {
namespace {

using Header = SkinnedControl<HeaderSkinRecord>;

struct Item {
  int number = 0;  // from 1
  RECT rect{};
  std::string caption;
  int format = 0;
  platform::OwnedIcon icon;
};

RECT ItemRect(HWND header, int number) {
  RECT rect{};
  SendMessageW(header, HDM_GETITEMRECT, number - 1, reinterpret_cast<LPARAM>(&rect));
  return rect;
}

Item ReadItem(const HeaderSkinRecord& header, int number) {
  wchar_t caption[MAX_PATH] = {};
  HDITEMW data{
      .mask = HDI_TEXT | HDI_FORMAT | HDI_IMAGE, .pszText = caption, .cchTextMax = MAX_PATH};
  SendMessageW(header.window, HDM_GETITEMW, number - 1, reinterpret_cast<LPARAM>(&data));
  Item item{number, ItemRect(header.window, number), platform::FromWide(caption), data.fmt};
  if (header.images && (data.fmt & HDF_IMAGE)) {
    // ImageList_GetIcon makes a new icon each time, so the item has to own it; otherwise repaints
    // would leak icons.
    item.icon.Reset(ImageList_GetIcon(header.images, data.iImage, ILD_TRANSPARENT));
  }
  return item;
}

// 0 for none.
int HeaderHitItem(HWND header, int x) {
  const int count = Header_GetItemCount(header);
  for (int number = 1; number <= count; ++number) {
    if (HitsHeaderItem(ItemRect(header, number), x)) return number;
  }
  return 0;
}

// The band of a list view's last column runs on to the view's edge.
RECT LastBand(HWND header, RECT item) {
  // Only the band grows; the item keeps its own rectangle for its content and divider. A last item
  // that ends at 180 in a view 300 wide gets a band up to 300, and one that ends at 400 stays as
  // it is.
  const HWND parent = GetParent(header);
  if (GetWindowClassName(parent) == WC_LISTVIEWA) {
    item.right = std::max(item.right, platform::ClientRectOf(parent).right);
  }
  return item;
}

// Layers go from back to front, so a button that is both hot and pressed gets both shades over the
// base. The base fills the surface, while those two and the divider keep to the item's width: for
// an item of 100 in a last band of 220, the divider stands at x = 99.
void DrawBand(Surface& surface, const HeaderSkinRecord& header, const Item& item) {
  const float width = platform::Width(item.rect);
  const float height = surface.Height();
  const auto shade = [&](float shadedWidth, gp::Argb top, gp::Argb bottom) {
    surface.Graphics().FillPath(VerticalGradient(0, top, height, bottom),
                                RectanglePath(0, 0, shadedWidth, height));
  };
  surface.Veil();
  if (header.hasButtons) {
    shade(surface.Width(), White(80), Accent(120));
    if (header.hotItem == item.number) shade(width, Accent(60), Black(30));
    if (header.pressedItem == item.number) shade(width, Black(30), White(120));
  } else {
    shade(surface.Width(), Accent(60), Accent(10));
  }
  const float divider = width - 1;
  const gp::GpLineGradient fading = VerticalGradient(0, Black(60), height, White(50));
  surface.Graphics().DrawLine(gp::GpPen(fading, 1), divider, 0, divider, height);
}

void DrawContent(Surface& surface, const HeaderSkinRecord& header, const Item& item) {
  const int width = platform::Width(item.rect);
  const int margin = Header_GetBitmapMargin(header.window);
  gp::GpBitmap icon;
  if (item.icon) icon.CreateFromHICON(item.icon.Get());
  const int iconWidth = icon.GetWidth();
  const int captionWidth = MeasureTextWidth(item.caption, header.font);
  const float left = HeaderContentLeft(item.format, width, margin, iconWidth + captionWidth);
  if (icon) surface.Graphics().DrawImage(icon, left, (surface.Height() - icon.GetHeight()) / 2.0F);

  // A caption too long for its item ends one margin short of the right edge: with a width of 100,
  // a margin of 6 and an icon of 16, it gets 72, from x = 22 to 94.
  const float room = width - iconWidth - 2 * margin;
  if (room <= 0) return;  // which GDI+ would take for no limit
  DrawPlainText(surface.Graphics(), item.caption,
                MakeRectF(left + iconWidth, 0, room, surface.Height()),
                {.font = header.font, .trimming = gp::StringTrimmingEllipsisCharacter});
}

// Neither the skin's erase nor the control paints there, so what lies behind is shown.
void PaintBeyondItems(HWND header, HDC dc, int left) {
  const RECT client = platform::ClientRectOf(header);
  if (left >= client.right) return;
  Surface rest(header, {left, 0, client.right, client.bottom});
  if (rest) rest.CopyTo(dc, left, 0);
}

void PaintHeader(const HeaderSkinRecord& header) {
  const platform::WindowDc dc(header.window);
  const int count = Header_GetItemCount(header.window);
  int right = 0;
  for (int number = 1; number <= count; ++number) {
    const Item item = ReadItem(header, number);
    const RECT band = number == count ? LastBand(header.window, item.rect) : item.rect;
    // Set before the surface is tried, so that a band that failed to paint still counts as an
    // item's. With no items it stays 0, and the whole client area lies beyond them.
    right = band.right;
    Surface surface(header.window, band);
    if (!surface) continue;
    DrawBand(surface, header, item);
    DrawContent(surface, header, item);
    surface.CopyTo(dc.Get(), item.rect.left, item.rect.top);
  }
  PaintBeyondItems(header.window, dc.Get(), right);
}

// Paints at once instead of invalidating, and notes the item shown as hot so that OnMouseMove can
// tell a change from movement within an item.
void ShowHotItem(HeaderSkinRecord& header) {
  header.paintedHotItem = header.hotItem;
  PaintHeader(header);
}

// It is the hot item that decides on a repaint here, not the hot control.
void OnMouseMove(const Header& header, POINT point) {
  std::ignore = TrackHover(header, HoverFamily::Header);
  header->hotItem = HeaderHitItem(header->window, point.x);
  // Moving from item 1 to item 2 repaints once, or not at all while the button is down. Where no
  // item is hit, as over a divider, each move repaints.
  const bool entered = header->hotItem != header->paintedHotItem && !header->mouseDown;
  if (entered || header->hotItem == 0) ShowHotItem(*header);
}

void OnMouseLeave(const Header& header) {
  EndHover(header);
  header->hotItem = 0;
  ShowHotItem(*header);
}

LRESULT CALLBACK HeaderSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const Header header = FindControl(window, &SkinWindowRecord::headers);
  if (!header) return PassOn(window, message, wParam, lParam);
  if (const auto answer =
          AnswerPaintMessage(*header, message, wParam, PaintHeader, FramePainting::PassedOn)) {
    return *answer;
  }

  switch (message) {
    case WM_MOUSEMOVE: OnMouseMove(header, PointParameter(lParam)); break;
    case WM_MOUSELEAVE: OnMouseLeave(header); break;
    case WM_LBUTTONDOWN:  // the control invalidates the item on both
    case WM_LBUTTONUP:
      header->mouseDown = message == WM_LBUTTONDOWN;
      // Comes from the last mouse move, not from this message's point. Over a divider that is 0,
      // so a press there shows no item as pressed.
      header->pressedItem = header->mouseDown ? header->hotItem : 0;
      break;
  }
  return PassOn(window, message, wParam, lParam);
}

void SkinHeader(SkinWindowRecord& record, HWND header) {
  RegisterControl(record, &SkinWindowRecord::headers,
                  {.window = header,
                   .hasButtons = (platform::StyleOf(header) & HDS_BUTTONS) != 0,
                   .font = WithDefaults(GetControlFont(header)),
                   .images = Header_GetImageList(header)},
                  HeaderSkinProc);
}

}  // namespace

void SkinHeaders(SkinWindowRecord& record, HWND parent) {
  for (const HWND header : ChildrenToSkin(parent, WC_HEADERA)) SkinHeader(record, header);
  for (const HWND view : ChildrenToSkin(parent, WC_LISTVIEWA)) {
    if (const HWND header = FindWindowExA(view, nullptr, WC_HEADERA, nullptr)) {
      SkinHeader(record, header);
    }
  }
}

}  // namespace skin
