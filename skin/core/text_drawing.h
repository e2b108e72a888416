// Short texts: plain, or with an outline or a soft halo that keeps them legible on a picture.
#pragma once

#include <windows.h>

#include <string_view>

#include "gdiplus/drawing.h"
#include "skin/core/font_spec.h"

namespace skin {

struct TextStyle {
  FontSpec font{kDefaultFontFace, kDefaultFontSize};
  COLORREF color = 0;
  gp::StringAlignment alignment = gp::StringAlignmentNear;
  gp::StringAlignment lineAlignment = gp::StringAlignmentNear;
  gp::StringTrimming trimming = gp::StringTrimmingCharacter;
  int formatFlags = 0;
};

struct Halo {
  COLORREF color = 0;
  int blur = 1;  // about the width of the halo in pixels; anything less counts as 1
};

// In pixels, and at least 1.
int MeasureTextWidth(std::string_view text, const FontSpec& font);

void DrawPlainText(gp::GpGraphics& graphics, std::string_view text, const gp::RectF& layout,
                   const TextStyle& style);
// The outline is four half-transparent copies of the text, moved by `offset` to each side.
void DrawOutlinedText(gp::GpGraphics& graphics, std::string_view text, const gp::RectF& layout,
                      const TextStyle& style, COLORREF outlineColor, float offset = 1);
// Leaves the graphics anti-aliased.
void DrawHaloText(gp::GpGraphics& graphics, std::string_view text, const gp::RectF& layout,
                  const TextStyle& style, Halo halo);
// Bolder than DrawHaloText: the glyphs are filled as outlines, half the blur below the layout.
void DrawDialogTitleText(gp::GpGraphics& graphics, std::string_view text, const gp::RectF& layout,
                         const TextStyle& style, Halo halo);

}  // namespace skin
