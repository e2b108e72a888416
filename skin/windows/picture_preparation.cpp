#include "skin/windows/picture_preparation.h"

#include <algorithm>

#include "gdiplus/drawing.h"
#include "skin/core/drawing.h"

namespace skin {
namespace {

constexpr COLORREF kOpaqueMark = 0xFF000000;
constexpr gp::Argb kClearWhite = White(0);
constexpr int kDefaultBandPercent = 30;

gp::GpBitmap Decode(platform::ByteView picture, const std::string& fileName) {
  if (fileName.empty()) return gp::GpBitmap(picture);
  gp::GpBitmap bitmap;
  bitmap.CreateFromFile(fileName);
  return bitmap;
}

// A position on a side of `length` pixels that depends on nothing but the seed: the first draw of a
// linear congruential generator.
int SamplePosition(std::uint32_t seed, int length, int margin) {
  const int last = length - 1;
  const int first = std::clamp(margin > 0 ? length - margin : 1, 0, last);
  const int draw = static_cast<int>(((seed * 214013 + 2531011) >> 16) & 0x7FFF);
  return first + draw % (last - first + 1);
}

void FadeEdges(gp::GpGraphics& graphics, int pictureWidth, int pictureHeight,
               const EdgeFade& fade) {
  const float band = fade.band.value_or(pictureWidth * kDefaultBandPercent / 100);
  if (band <= 0) return;
  const float width = pictureWidth;
  const float height = pictureHeight;
  const gp::Argb solid = ColorRefToArgb(fade.color);

  if (fade.side == FadedSide::Right) {
    const gp::GpLineGradient right({width - band, 0}, {width, 0}, kClearWhite, solid);
    graphics.FillRectangle(right, width - band + 1, 0, band, height);
  } else {
    const gp::GpLineGradient left({0, 0}, {band, 0}, solid, kClearWhite);
    graphics.FillRectangle(left, 0, 0, band, height);
  }
  const gp::GpLineGradient bottom({0, height - band}, {0, height}, ColorRefToArgb(fade.color, 0),
                                  solid);
  graphics.FillRectangle(bottom, 0, height - band + 1, width, band);
}

}  // namespace

COLORREF AverageImageColor(platform::ByteView picture, const ColorSampling& sampling) {
  const gp::GpBitmap bitmap = Decode(picture, sampling.fileName);
  const int width = bitmap.GetWidth();
  const int height = bitmap.GetHeight();
  const int count = sampling.samples;
  if (width < 1 || height < 1 || count < 1) return kOpaqueMark;

  // Single pixels are cheaper than locking, which converts all of a photograph for these few.
  std::int64_t red = 0;
  std::int64_t green = 0;
  std::int64_t blue = 0;
  for (int sample = 1; sample <= count; ++sample) {
    const int x = SamplePosition(3U * sample, width, sampling.horizontalMargin);
    const int y = SamplePosition(sample, height, sampling.verticalMargin);
    const COLORREF color = SwapRedBlue(bitmap.GetPixel(x, y));
    red += GetRValue(color);
    green += GetGValue(color);
    blue += GetBValue(color);
  }
  return kOpaqueMark | RGB(red / count, green / count, blue / count);
}

COLORREF SwapRedBlue(std::uint32_t argb, std::uint8_t* alpha) {
  if (alpha) *alpha = argb >> 24;
  return RGB(argb >> 16, argb >> 8, argb);
}

platform::Bytes MakeGradientBackground(platform::ByteView picture, const EdgeFade& fade) {
  const gp::GpBitmap source = Decode(picture, fade.fileName);
  if (!source) return {};
  const int width = source.GetWidth();
  const int height = source.GetHeight();

  gp::GpBitmap faded(width, height);
  {
    gp::GpGraphics graphics(faded);
    graphics.SetCompositingQuality(gp::CompositingQualityGammaCorrected);
    graphics.DrawImageRectI(source, 0, 0, width, height);
    FadeEdges(graphics, width, height, fade);
  }
  return faded.SaveToBytes(gp::ImageFormatPNG);
}

platform::Bytes PrepareBackgroundPicture(platform::ByteView picture, BackgroundMode mode,
                                         COLORREF color, const std::string& fileName) {
  if (mode == BackgroundMode::TopLeft || mode == BackgroundMode::TopRight) {
    const FadedSide side = mode == BackgroundMode::TopLeft ? FadedSide::Right : FadedSide::Left;
    return MakeGradientBackground(picture, {.color = color, .side = side, .fileName = fileName});
  }
  if (fileName.empty()) return {picture.begin(), picture.end()};
  return Decode(picture, fileName).SaveToBytes(gp::ImageFormatPNG);
}

}  // namespace skin
