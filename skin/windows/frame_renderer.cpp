/*
 * Renders a window's frame into its back buffer, gives the window rounded corners and copies the
 * result to the screen. RenderFrame runs the whole sequence; NeedsRendering tells whether it is
 * due, and PresentFrame alone is enough when it is not. After a direct presentation the affected
 * child controls are invalidated, so that they paint themselves again over the new frame.
 */
#include "skin/windows/frame_renderer.h"

#include "platform/window.h"
#include "skin/controls/container.h"
#include "skin/core/background.h"
#include "skin/core/geometry.h"
#include "skin/core/module.h"
#include "skin/windows/bottom_bar.h"
#include "skin/windows/frame_background.h"
#include "skin/windows/frame_buffer.h"
#include "skin/windows/title_button_painter.h"
#include "skin/windows/title_text.h"

namespace skin {
namespace {

constexpr int kRegionCorner = 5;

// The region goes round the whole window, so that it cuts off nothing below a menu bar. Setting
// one makes the window flicker, so one that fits is left alone.
void ApplyRoundedRegion(HWND window) {
  const RECT whole = WholeRectOf(window);
  // CreateRoundRectRgn leaves out its right and bottom edges, so 1 is added to keep the last
  // column and row of the window.
  platform::OwnedRegion wanted(
      CreateRoundRectRgn(0, 0, whole.right + 1, whole.bottom + 1, kRegionCorner, kRegionCorner));
  const platform::OwnedRegion current(CreateRectRgn(0, 0, 0, 0));
  // For a window without a region this fails and leaves `current` empty. That differs from the
  // wanted one, so the region gets set.
  GetWindowRgn(window, current.Get());
  if (EqualRgn(current.Get(), wanted.Get())) return;
  // Once the call succeeds the system owns the region, and deleting it here would be wrong. After
  // a failure it is still ours, and `wanted` deletes it.
  if (SetWindowRgn(window, wanted.Get(), TRUE)) wanted.Detach();
}

// With the window at 100, 50 and its client area starting at 108, 81 on the screen, this gives 8,
// 31.
POINT ClientOriginInWindow(HWND window) {
  const RECT whole = platform::WindowRectOf(window);
  POINT origin{};
  ClientToScreen(window, &origin);
  return {origin.x - whole.left, origin.y - whole.top};
}

void DrawTitleBar(gp::GpGraphics& graphics, const SkinWindowRecord& record) {
  if (record.showTitleText) DrawTitleText(graphics, record, platform::TextOf(record.window));
  for (int position = 1; position <= std::ssize(record.titleButtons); ++position) {
    DrawTitleButton(graphics, record, position);
  }
}

void DrawFrame(SkinWindowRecord& record) {
  const RECT client = platform::ClientRectOf(record.window);
  record.backBufferOrigin = ClientOriginInWindow(record.window);
  if (!ReplaceBackBuffer(record, client.right, client.bottom)) return;

  gp::GpGraphics graphics(record.backBufferDC.Get());
  DrawBackground(graphics, record);
  if (record.hasTitleBar) DrawBorder(graphics, record);
  // The cache is copied with GDI, so GDI+ has to finish first. It must also be taken before the
  // title and the items are drawn, or later redraws would restore old text as ground.
  graphics.Flush(gp::FlushIntentionSync);
  CacheBareBars(record);
  if (record.hasTitleBar) DrawTitleBar(graphics, record);
  DrawBottomBar(graphics, record);
}

template <typename Entry>
void InvalidateDirect(const SkinWindowRecord& record, const FamilyList<Entry>& family, UINT how) {
  for (const Entry& control : family) {
    // The families may list controls that sit deeper, inside another child. Those are passed over
    // here.
    if (GetParent(control.window) != record.window) continue;
    RedrawWindow(control.window, nullptr, nullptr, RDW_INVALIDATE | how);
  }
}

void InvalidateSkinnedChildren(const SkinWindowRecord& record) {
  InvalidateDirect(record, record.lists, RDW_ERASE | RDW_ALLCHILDREN);
  InvalidateDirect(record, record.comboBoxes, RDW_ERASE);
  InvalidateDirect(record, record.edits, RDW_ERASE);
  InvalidateDirect(record, record.buttons, 0);
  InvalidateDirect(record, record.trackbars, 0);
  InvalidateDirect(record, record.progressBars, 0);
  InvalidateDirect(record, record.upDowns, 0);
}

}  // namespace

bool NeedsRendering(const SkinWindowRecord& record) {
  const RECT client = platform::ClientRectOf(record.window);
  const SIZE rendered = SizeOf(record.backBufferDC.Get());
  // The size is compared as well, so a resize calls for a new rendering even where nobody set the
  // dirty flag.
  return record.dirty || rendered.cx != client.right || rendered.cy != client.bottom;
}

void RenderFrame(SkinWindowRecord& record, Present present) {
  // One assignment serves both cases: a minimised window is marked for rendering later, any other
  // has its flag cleared because it is drawn now.
  record.dirty = IsIconic(record.window);
  if (record.dirty) return;
  DrawFrame(record);
  ApplyRoundedRegion(record.window);
  // The back buffer is up to date at this point, and showing it is left to the caller.
  if (present == Present::Later) return;

  PresentFrame(record, platform::WindowDc(record.window).Get());
  InvalidateTransparentChildren(record.window);  // the copy has gone over them
  if (!SkinFirstSizePending) InvalidateSkinnedChildren(record);
}

void PresentFrame(const SkinWindowRecord& record, HDC dc) {
  const HDC backBuffer = record.backBufferDC.Get();
  const auto [width, height] = SizeOf(backBuffer);
  ExcludeChildren(record.window, dc);
  BitBlt(dc, 0, 0, width, height, backBuffer, 0, 0, SRCCOPY);
}

void InvalidateFrame(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace skin
