/*
 * Paints the ground and the rim of a frame into the record's back buffer. DrawBackground keeps the
 * finished colour and picture in the record as a backdrop and copies it from there until its
 * picture, mode, fill or size changes. The title's highlight is laid over that copy on each call.
 * DrawBorder then adds two thin outlines, a dark one outside a light one, and is a separate call
 * because not every frame has them.
 */
#include "skin/windows/frame_background.h"

#include "skin/core/drawing.h"

namespace skin {
namespace {

constexpr int kHighlightAlpha = 150;
constexpr int kBorderAlpha = 180;
constexpr int kOuterCorner = 7;

// Copies side by side, every second one mirrored so that their edges meet.
void DrawMirroredStrip(gp::GpGraphics& graphics, const gp::GpImage& image, int width) {
  const int step = image.GetWidth();
  gp::GpImage mirrored;
  // A width of 0 must not reach the loop, whose condition would then stay true for ever.
  if (step <= 0 || !image.Clone(mirrored)) return;
  mirrored.RotateFlip(gp::RotateNoneFlipX);
  // With an image 100 wide and a width of 250, copies start at 0, 100 and 200; the one at 100 is
  // mirrored and the last runs past the edge.
  for (int copy = 0; copy * step < width; ++copy) {
    graphics.DrawImageRect(copy % 2 ? mirrored : image, copy * step, 0, step, image.GetHeight());
  }
}

void PlaceBackgroundImage(gp::GpGraphics& graphics, const Backdrop& backdrop) {
  const auto& [picture, mode, fill, width, height] = backdrop;
  const SIZE own = picture.Size();
  switch (mode) {
    case BackgroundMode::TopLeft: return picture.Draw(graphics, 0, 0);
    case BackgroundMode::TopRight: return picture.Draw(graphics, width - own.cx, 0);
    case BackgroundMode::Centred:
      return picture.Draw(graphics, (width - own.cx) / 2.0F, (height - own.cy) / 2.0F);
    case BackgroundMode::Stretched: return picture.Draw(graphics, 0, 0, width, height);
    case BackgroundMode::MirroredStrip:
      return picture.WithImage(
          [&](gp::GpImage& image) { DrawMirroredStrip(graphics, image, backdrop.width); });
  }
}

// Picture, mode and fill come as a set: a window without a picture of its own takes all three from
// the skin, whatever mode its record holds.
Backdrop BackdropFor(const SkinWindowRecord& record) {
  const auto [width, height] = SizeOf(record.backBufferDC.Get());
  if (record.backgroundPicture.IsEmpty()) {
    return {SkinBackgroundPicture(), SkinBackgroundMode, SkinThemeColor, width, height};
  }
  return {record.backgroundPicture, record.backgroundMode, record.backgroundAverageColor, width,
          height};
}

// The fill reaches into the corners: it is the window's region that rounds them.
MemoryDc Paint(const Backdrop& backdrop) {
  MemoryDc painted = MakeMemoryDC(backdrop.width, backdrop.height);
  gp::GpGraphics graphics(painted.Get());
  graphics.Clear(ColorRefToArgb(backdrop.fill));
  PlaceBackgroundImage(graphics, backdrop);
  return painted;
}

}  // namespace

void DrawBackground(gp::GpGraphics& graphics, SkinWindowRecord& record) {
  const Backdrop backdrop = BackdropFor(record);
  // The size is part of the comparison, so a resized window gets a new backdrop even if its
  // picture is the same.
  if (!record.backdropDC || record.backdrop != backdrop) {
    record.backdropDC = Paint(backdrop);
    record.backdrop = backdrop;
  }
  BitBlt(record.backBufferDC.Get(), 0, 0, backdrop.width, backdrop.height, record.backdropDC.Get(),
         0, 0, SRCCOPY);
  // Drawn after the copy, which would cover it, and kept out of the stored backdrop, so that
  // switching it or changing the title's height needs no repainting there.
  if (record.titleHighlight) {
    graphics.FillRectangle(
        VerticalGradient(0, White(kHighlightAlpha), record.titleHeight, White(0)), 0, 0,
        backdrop.width, record.titleHeight);
  }
}

void DrawBorder(gp::GpGraphics& graphics, const SkinWindowRecord& record) {
  const auto [width, height] = SizeOf(record.backBufferDC.Get());
  // An outline includes its last coordinate, hence the 1 taken off: in a frame 300 wide the outer
  // line runs from 0 to 299, and the inner from 1 to 298.
  Outline(graphics, RoundRectPath(0, 0, width - 1, height - 1, kOuterCorner), Black(kBorderAlpha));
  Outline(graphics, RoundRectPath(1, 1, width - 3, height - 3, kOuterCorner - 1),
          White(kBorderAlpha));
}

}  // namespace skin
