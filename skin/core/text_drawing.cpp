#include "skin/core/text_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/text.h"
#include "skin/core/drawing.h"
#include "skin/core/paint_permit.h"

namespace skin {
namespace {

constexpr int kRimAlpha = 60;
constexpr gp::PointF kRimOffsets[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr int kOutlineAlpha = 150;
constexpr int kTitleOutlineAlpha = 120;
// Each fill darkens the smoothed edges further.
constexpr int kTitleFills = 4;
constexpr int kGlyphSamples = 4;  // along each axis, for every pixel of a title's glyphs

gp::GpFont FontOf(const FontSpec& font) {
  return {font.face, static_cast<float>(font.size), font.style};
}

gp::GpStringFormat FormatOf(const TextStyle& style) {
  gp::GpStringFormat format;
  format.Create(style.formatFlags);
  format.SetAlignment(style.alignment);
  format.SetLineAlignment(style.lineAlignment);
  format.SetTrimming(style.trimming);
  return format;
}

// A text that is ready to be drawn many times. A line feed is enough to break a line, and Wine
// would draw the carriage return before it as a box.
class Lettering {
 public:
  Lettering(std::string_view text, const TextStyle& style)
      : text_(platform::ReplaceAll(text, "\r\n", "\n")),
        font_(FontOf(style.font)),
        format_(FormatOf(style)) {}

  void Draw(gp::GpGraphics& graphics, const gp::RectF& layout, gp::Argb color) const {
    graphics.DrawString(text_, font_, gp::GpSolidFill(color), layout, format_);
  }

 private:
  std::string text_;
  gp::GpFont font_;
  gp::GpStringFormat format_;
};

// A transparent sheet on which a halo is built.
class HaloSheet {
 public:
  HaloSheet(int width, int height, gp::CompositingQuality quality)
      : bitmap_(width, height), graphics_(bitmap_) {
    graphics_.SetSmoothingMode(gp::SmoothingModeAntiAlias);
    graphics_.SetCompositingQuality(quality);
    graphics_.SetInterpolationMode(gp::InterpolationModeHighQualityBicubic);
    graphics_.SetPixelOffsetMode(gp::PixelOffsetModeNone);
  }

  gp::GpGraphics& Graphics() { return graphics_; }

  // Shrinks what has been drawn to this size and stretches it back.
  void Blur(float width, float height) {
    gp::GpBitmap shrunk(static_cast<int>(width), static_cast<int>(height));
    {
      gp::GpGraphics graphics(shrunk);
      graphics.SetInterpolationMode(gp::InterpolationModeHighQualityBicubic);
      graphics.SetCompositingQuality(gp::CompositingQualityHighQuality);
      graphics.SetPixelOffsetMode(gp::PixelOffsetModeNone);
      DrawOn(graphics, {0, 0, width, height});
    }
    graphics_.Clear();
    graphics_.DrawImageRect(shrunk, 0, 0, bitmap_.GetWidth(), bitmap_.GetHeight());
  }

  void DrawOn(gp::GpGraphics& target, const gp::RectF& place) {
    graphics_.Flush(gp::FlushIntentionSync);
    target.DrawImageRect(bitmap_, place.x, place.y, place.width, place.height);
  }

 private:
  gp::GpBitmap bitmap_;
  gp::GpGraphics graphics_;
};

gp::GpPath GlyphsOf(std::string_view text, const gp::RectF& layout, const TextStyle& style) {
  gp::GpFontFamily family;
  family.CreateFromName(style.font.face);
  gp::GpPath path(gp::FillModeAlternate);
  path.AddString(text, family, style.font.size, layout, style.font.style, FormatOf(style));
  return path;
}

// The title's glyphs, smoothed, in one colour on a transparent layer of the given size. A path
// filled without smoothing (Wine fills one from its points rounded to whole pixels) loses every
// stroke thinner than a pixel that falls between two rows: an 11-pixel title lost the tops of its
// characters. So the glyphs are filled at a finer scale, and each pixel of the layer gets the share
// of its samples that they cover.
class SmoothGlyphs {
 public:
  SmoothGlyphs(const gp::GpPath& glyphs, int width, int height, gp::Argb color)
      : pixels_(static_cast<size_t>(width) * height) {
    constexpr int n = kGlyphSamples;
    std::vector<std::uint32_t> samples(pixels_.size() * n * n);
    {
      gp::GpBitmap fine;
      fine.CreateFromScan0(width * n, height * n, width * n * 4, PixelFormat32bppARGB,
                           samples.data());
      gp::GpGraphics graphics(fine);
      graphics.SetSmoothingMode(gp::SmoothingModeAntiAlias);
      graphics.ScaleTransform(n, n);
      Fill(graphics, glyphs, Black());
      graphics.Flush(gp::FlushIntentionSync);
    }
    const std::uint32_t alpha = color >> 24;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        std::uint32_t covered = 0;
        for (int row = y * n; row < (y + 1) * n; ++row) {
          for (int column = x * n; column < (x + 1) * n; ++column) {
            covered += samples[static_cast<size_t>(row) * width * n + column] >> 24;
          }
        }
        const std::uint32_t share = (covered * alpha + 255 * n * n / 2) / (255 * n * n);
        pixels_[static_cast<size_t>(y) * width + x] = share << 24 | (color & 0xFFFFFF);
      }
    }
    layer_.CreateFromScan0(width, height, width * 4, PixelFormat32bppARGB, pixels_.data());
  }

  const gp::GpBitmap& Layer() const { return layer_; }

 private:
  std::vector<std::uint32_t> pixels_;  // the layer's, which it uses in place
  gp::GpBitmap layer_;
};

}  // namespace

int MeasureTextWidth(std::string_view text, const FontSpec& font) {
  gp::RectF bounds;
  if (const PaintPermit permit; permit && !text.empty()) {
    const platform::OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
    gp::GpGraphics(dc.Get()).MeasureString(text, FontOf(font), {}, {}, bounds);
  }
  return static_cast<int>(bounds.width) + 1;
}

void DrawPlainText(gp::GpGraphics& graphics, std::string_view text, const gp::RectF& layout,
                   const TextStyle& style) {
  Lettering(text, style).Draw(graphics, layout, ColorRefToArgb(style.color));
}

void DrawOutlinedText(gp::GpGraphics& graphics, std::string_view text, const gp::RectF& layout,
                      const TextStyle& style, COLORREF outlineColor, float offset) {
  const Lettering lettering(text, style);
  const auto [x, y, width, height] = layout;
  for (const gp::PointF side : kRimOffsets) {
    lettering.Draw(graphics, {x + side.x * offset, y + side.y * offset, width, height},
                   ColorRefToArgb(outlineColor, kOutlineAlpha));
  }
  lettering.Draw(graphics, layout, ColorRefToArgb(style.color));
}

void DrawHaloText(gp::GpGraphics& graphics, std::string_view text, const gp::RectF& layout,
                  const TextStyle& style, Halo halo) {
  const float width = std::trunc(layout.width);
  const float height = std::trunc(layout.height);
  const float blur = std::max(halo.blur, 1);
  const float margin = blur / 2;
  const Lettering lettering(text, style);

  HaloSheet sheet(width, height, gp::CompositingQualityGammaCorrected);
  lettering.Draw(sheet.Graphics(), {margin, margin, width + margin, height + margin},
                 ColorRefToArgb(halo.color));
  sheet.Blur(width / blur, height / blur);
  for (const gp::PointF offset : kRimOffsets) {
    lettering.Draw(sheet.Graphics(), {margin + offset.x, 0.7F * blur + offset.y, width, height},
                   ColorRefToArgb(halo.color, kRimAlpha));
  }

  graphics.SetSmoothingMode(gp::SmoothingModeAntiAlias);
  sheet.DrawOn(graphics, {layout.x - margin, layout.y - 0.6F * blur, width, height});
  lettering.Draw(graphics, {layout.x, layout.y, width, height}, ColorRefToArgb(style.color));
}

void DrawDialogTitleText(gp::GpGraphics& graphics, std::string_view text, const gp::RectF& layout,
                         const TextStyle& style, Halo halo) {
  const int width = static_cast<int>(layout.width);
  const int height = static_cast<int>(layout.height);
  const int blur = std::max(halo.blur, 1);
  const int drop = blur / 2;
  const SIZE shrunk{width / blur, height / blur};
  const gp::GpPath glyphs = GlyphsOf(text, MakeRectF(0, drop, width, height), style);

  HaloSheet sheet(width, height, gp::CompositingQualityHighQuality);
  Outline(sheet.Graphics(), glyphs, ColorRefToArgb(halo.color));
  Fill(sheet.Graphics(), glyphs, ColorRefToArgb(halo.color));
  sheet.Blur(shrunk.cx, shrunk.cy);
  Outline(sheet.Graphics(), glyphs, ColorRefToArgb(halo.color, kTitleOutlineAlpha), 2);
  const SmoothGlyphs lettering(glyphs, width, height, ColorRefToArgb(style.color));
  for (int fill = 0; fill < kTitleFills; ++fill) {
    sheet.Graphics().DrawImageRectI(lettering.Layer(), 0, 0, width, height);
  }
  sheet.DrawOn(graphics, MakeRectF(layout.x, layout.y, width, height));
}

}  // namespace skin
