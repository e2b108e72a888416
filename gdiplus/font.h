// A typeface at one size and in one style. A style is a combination of FontStyle bits.
#pragma once

#include "gdiplus/font_family.h"
#include "gdiplus/graphics.h"

namespace gp {

class GpFont : public GpObject<Gdiplus::GpFont, Gdiplus::DllExports::GdipDeleteFont> {
 public:
  GpFont() = default;
  GpFont(std::string_view face, float emSize, int style = FontStyleRegular, Unit unit = UnitWorld) {
    CreateFromFamilyName(face, emSize, style, unit);
  }

  bool Create(const GpFontFamily& family, float emSize, int style = FontStyleRegular,
              Unit unit = UnitWorld);
  // The system's stock font for controls.
  bool CreateDefault();
  bool CreateFromFamilyName(std::string_view face, float emSize, int style = FontStyleRegular,
                            Unit unit = UnitWorld);
  bool CreateFromFamilyNameW(const std::wstring& face, float emSize, int style = FontStyleRegular,
                             Unit unit = UnitWorld);
  bool CreateFromDC(HDC dc);
  // Given no font, these three take the one selected into the DC.
  bool CreateFromHFont(HDC dc, HFONT font);
  bool CreateFromLogFontA(HDC dc, const LOGFONTA* logFont);
  bool CreateFromLogFontW(HDC dc, const LOGFONTW* logFont);
  bool Clone(GpFont& target) const;

  bool GetLogFontA(const GpGraphics& graphics, LOGFONTA* logFont) const;
  bool GetLogFontW(const GpGraphics& graphics, LOGFONTW* logFont) const;
  bool GetFamily(GpFontFamily& target) const;
  int GetStyle() const;
  // The em size, in the font's unit.
  float GetSize() const;
  Unit GetUnit() const;
  // The height of a line.
  float GetHeight(const GpGraphics& graphics = {}) const;
  float GetHeightGivenDpi(float dpi) const;
};

}  // namespace gp
