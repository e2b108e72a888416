/*
 * Draws and measures text. The narrow versions convert with TextToWide and hand over to their W
 * counterparts, which make the flat GDI+ calls with an explicit length, so the text needs no
 * terminating null. Measuring character ranges and drawing driver strings check their arguments
 * first and refuse bad ones before GDI+ sees them.
 */
#include <utility>

#include "gdiplus/brush.h"
#include "gdiplus/flat_call.h"
#include "gdiplus/font.h"
#include "gdiplus/graphics.h"
#include "gdiplus/matrix.h"
#include "gdiplus/region.h"

namespace gp {

bool GpGraphics::DrawString(std::string_view text, const GpFont& font, const GpBrush& brush,
                            const RectF& layout, const GpStringFormat& format) {
  // The converted text is a temporary that lives until the end of this statement, which is long
  // enough for the view passed on.
  return DrawStringW(TextToWide(text), font, brush, layout, format);
}

bool GpGraphics::DrawStringW(std::wstring_view text, const GpFont& font, const GpBrush& brush,
                             const RectF& layout, const GpStringFormat& format) {
  return Call(GdipDrawString, *this, text.data(), Length(text), font, &layout, format, brush);
}

bool GpGraphics::MeasureString(std::string_view text, const GpFont& font, const RectF& layout,
                               const GpStringFormat& format, RectF& bounds) const {
  return MeasureStringW(TextToWide(text), font, layout, format, bounds);
}

bool GpGraphics::MeasureStringW(std::wstring_view text, const GpFont& font, const RectF& layout,
                                const GpStringFormat& format, RectF& bounds) const {
  // The two nulls decline the optional counts of characters and lines that fitted.
  return Call(GdipMeasureString, *this, text.data(), Length(text), font, &layout, format, &bounds,
              nullptr, nullptr);
}

bool GpGraphics::MeasureCharacterRanges(std::string_view text, const GpFont& font,
                                        const RectF& layout, const GpStringFormat& format,
                                        int count, std::vector<GpRegion>& regions) const {
  return MeasureCharacterRangesW(TextToWide(text), font, layout, format, count, regions);
}

bool GpGraphics::MeasureCharacterRangesW(std::wstring_view text, const GpFont& font,
                                         const RectF& layout, const GpStringFormat& format,
                                         int count, std::vector<GpRegion>& regions) const {
  if (count < 1) return Refuse();
  // GDI+ fills regions that already exist, so `count` of them are created first. `natives` lists
  // their handles in the same order.
  std::vector<GpRegion> measured(count);
  std::vector<Gdiplus::GpRegion*> natives;
  for (GpRegion& region : measured) {
    if (!region.Create()) return false;
    natives.push_back(region.GetNativeHandle());
  }
  if (!Call(GdipMeasureCharacterRanges, *this, text.data(), Length(text), font, layout, format,
            count, natives)) {
    return false;
  }
  // Handed over only after success, so a failure leaves the caller's vector as it was.
  regions = std::move(measured);
  return true;
}

bool GpGraphics::DrawDriverString(std::string_view text, const GpFont& font, const GpBrush& brush,
                                  PointsF positions, int options, const GpMatrix& matrix) {
  return DrawDriverStringW(TextToWide(text), font, brush, positions, options, matrix);
}

bool GpGraphics::DrawDriverStringW(std::wstring_view text, const GpFont& font, const GpBrush& brush,
                                   PointsF positions, int options, const GpMatrix& matrix) {
  const int length = Length(text);
  // With realized advance GDI+ reads just the first position and derives the others; otherwise it
  // reads one per glyph. For 5 glyphs that means 1 or 5 positions.
  const int positionsRead = (options & DriverStringOptionsRealizedAdvance) != 0 ? 1 : length;
  if (!Fits(positionsRead, positions)) return Refuse();
  // This relies on wchar_t having 16 bits, as it does on Windows.
  const auto* glyphs = reinterpret_cast<const UINT16*>(text.data());
  return Call(GdipDrawDriverString, *this, glyphs, length, font, brush, positions, options, matrix);
}

}  // namespace gp
