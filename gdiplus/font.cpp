#include "gdiplus/font.h"

#include "gdiplus/flat_call.h"

namespace gp {

bool GpFont::Create(const GpFontFamily& family, float emSize, int style, Unit unit) {
  return Make(*this, GdipCreateFont, family, emSize, style, unit);
}

bool GpFont::CreateDefault() {
  LOGFONTA logFont{};
  if (!GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont)) return false;
  return CreateFromLogFontA(platform::WindowDc(nullptr).Get(), &logFont);
}

bool GpFont::CreateFromFamilyName(std::string_view face, float emSize, int style, Unit unit) {
  return CreateFromFamilyNameW(TextToWide(face), emSize, style, unit);
}

bool GpFont::CreateFromFamilyNameW(const std::wstring& face, float emSize, int style, Unit unit) {
  GpFontFamily family;
  family.CreateFromNameW(face);
  return Create(family, emSize, style, unit);
}

bool GpFont::CreateFromDC(HDC dc) { return Make(*this, GdipCreateFontFromDC, dc); }

bool GpFont::CreateFromHFont(HDC dc, HFONT font) {
  LOGFONTA logFont{};
  const bool described = font && GetObjectA(font, sizeof logFont, &logFont) != 0;
  return CreateFromLogFontA(dc, described ? &logFont : nullptr);
}

bool GpFont::CreateFromLogFontA(HDC dc, const LOGFONTA* logFont) {
  return logFont ? Make(*this, GdipCreateFontFromLogfontA, dc, logFont) : CreateFromDC(dc);
}

bool GpFont::CreateFromLogFontW(HDC dc, const LOGFONTW* logFont) {
  return logFont ? Make(*this, GdipCreateFontFromLogfontW, dc, logFont) : CreateFromDC(dc);
}

bool GpFont::Clone(GpFont& target) const { return HandOver(target, GdipCloneFont, *this); }

bool GpFont::GetLogFontA(const GpGraphics& graphics, LOGFONTA* logFont) const {
  return Call(GdipGetLogFontA, *this, graphics, logFont);
}

bool GpFont::GetLogFontW(const GpGraphics& graphics, LOGFONTW* logFont) const {
  return Call(GdipGetLogFontW, *this, graphics, logFont);
}

bool GpFont::GetFamily(GpFontFamily& target) const {
  return HandOver(target, GdipGetFamily, *this);
}

int GpFont::GetStyle() const { return Read<int>(GdipGetFontStyle, *this); }

float GpFont::GetSize() const { return Read<float>(GdipGetFontSize, *this); }

Unit GpFont::GetUnit() const { return Read<Unit>(GdipGetFontUnit, *this); }

float GpFont::GetHeight(const GpGraphics& graphics) const {
  return Read<float>(GdipGetFontHeight, *this, graphics);
}

float GpFont::GetHeightGivenDpi(float dpi) const {
  return Read<float>(GdipGetFontHeightGivenDPI, *this, dpi);
}

}  // namespace gp
