/*
 * Lets a part of the frame be redrawn without rendering the whole. CacheBareBars saves the ground
 * of both bars while nothing stands on it, and the two Restore calls put pieces of it back into
 * the back buffer. RedrawFramePart runs the caller's drawing there and then copies the one
 * rectangle to the window. The callback itself has to restore the ground before it draws.
 */
#include "skin/windows/frame_buffer.h"

#include "platform/window.h"
#include "skin/core/geometry.h"

namespace skin {
namespace {

using platform::Height;
using platform::Width;

void Copy(HDC target, const RECT& rect, HDC source, POINT from) {
  BitBlt(target, rect.left, rect.top, Width(rect), Height(rect), source, from.x, from.y, SRCCOPY);
}

MemoryDc CopyOf(const SkinWindowRecord& record, const RECT& area) {
  MemoryDc copy = MakeMemoryDC(Width(area), Height(area));
  Copy(copy.Get(), {0, 0, Width(area), Height(area)}, record.backBufferDC.Get(),
       {area.left, area.top});
  return copy;
}

// `origin` is where the cache's corner lies in the frame.
void Restore(const SkinWindowRecord& record, const RECT& rect, const MemoryDc& cache,
             POINT origin) {
  const SIZE size = SizeOf(cache.Get());
  const RECT held{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
  // Clipping to the held area keeps the copy from reading beyond the cache. With the cache's
  // corner at 3, 270, a part that starts at 103, 270 is read from 100, 0.
  if (RECT part; IntersectRect(&part, &rect, &held)) {
    Copy(record.backBufferDC.Get(), part, cache.Get(), {part.left - origin.x, part.top - origin.y});
  }
}

}  // namespace

void CacheBareBars(SkinWindowRecord& record) {
  if (record.hasTitleBar) {
    const LONG width = SizeOf(record.backBufferDC.Get()).cx;
    record.titleCacheDC = CopyOf(record, {0, 0, width, record.titleHeight});
  }
  record.bottomCacheDC = CopyOf(record, record.bottomBarRect);
}

void RestoreTitleRect(const SkinWindowRecord& record, const RECT& rect) {
  Restore(record, rect, record.titleCacheDC, {0, 0});
}

void RestoreBottomBarRect(const SkinWindowRecord& record, const RECT& rect) {
  Restore(record, rect, record.bottomCacheDC,
          {record.bottomBarRect.left, record.bottomBarRect.top});
}

void RedrawFramePart(const SkinWindowRecord& record, const RECT& part,
                     const std::function<void(gp::GpGraphics&)>& draw) {
  const HDC backBuffer = record.backBufferDC.Get();
  if (!backBuffer) return;
  gp::GpGraphics graphics(backBuffer);
  draw(graphics);
  // GDI+ may still hold back drawing, and BitBlt would then copy an unfinished part to the screen.
  graphics.Flush(gp::FlushIntentionSync);
  Copy(GetDCExcludingChildren(record.window).Get(), part, backBuffer, {part.left, part.top});
}

}  // namespace skin
