// Makes a picture ready to be a window's background: its mean colour, and edges that fade into a
// colour. A picture is the bytes of a picture file; a `fileName` that is not empty wins over them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/bytes.h"
#include "skin/core/settings.h"

namespace skin {

struct ColorSampling {
  int samples = 2000;
  // Above 0, only that many pixels along the right or the bottom edge are sampled.
  int horizontalMargin = 0;
  int verticalMargin = 0;
  std::string fileName{};
};

// The same picture always gives the same colour, with 0xFF in its top byte. One that cannot be
// decoded counts as black.
COLORREF AverageImageColor(platform::ByteView picture, const ColorSampling& sampling = {});

// From a GDI+ colour to a COLORREF.
COLORREF SwapRedBlue(std::uint32_t argb, std::uint8_t* alpha = nullptr);

enum class FadedSide { Left, Right };

struct EdgeFade {
  std::optional<int> band{};  // in pixels; 30% of the picture's width when absent
  COLORREF color = 0;
  FadedSide side = FadedSide::Right;
  std::string fileName{};
};

// A PNG of the picture with one side and the bottom faded; empty when it cannot be decoded.
platform::Bytes MakeGradientBackground(platform::ByteView picture, const EdgeFade& fade = {});

// A picture that stands in a top corner fades into `color` along its free edges. For the other
// modes bytes stay as they are and a file becomes a PNG.
platform::Bytes PrepareBackgroundPicture(platform::ByteView picture, BackgroundMode mode,
                                         COLORREF color, const std::string& fileName = {});

}  // namespace skin
