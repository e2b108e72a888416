#include "gdiplus/font_family.h"

#include "gdiplus/flat_call.h"

namespace gp {
namespace {

// GDI+ only lends its generic families, so the wrapper gets a clone to own.
bool MakeGeneric(GpFontFamily& family, FlatFunction<Gdiplus::GpFontFamily**> lend) {
  family.SetNativeHandle(nullptr);
  auto* lent = Read<Gdiplus::GpFontFamily*>(lend);
  return lent && Make(family, GdipCloneFontFamily, lent);
}

}  // namespace

bool GpFontFamily::CreateFromName(std::string_view name, const GpFontCollection& collection) {
  return CreateFromNameW(TextToWide(name), collection);
}

bool GpFontFamily::CreateFromNameW(const std::wstring& name, const GpFontCollection& collection) {
  return Make(*this, GdipCreateFontFamilyFromName, name.c_str(), collection);
}

bool GpFontFamily::CreateGenericSansSerif() {
  return MakeGeneric(*this, GdipGetGenericFontFamilySansSerif);
}

bool GpFontFamily::CreateGenericSerif() {
  return MakeGeneric(*this, GdipGetGenericFontFamilySerif);
}

bool GpFontFamily::CreateGenericMonospace() {
  return MakeGeneric(*this, GdipGetGenericFontFamilyMonospace);
}

bool GpFontFamily::Clone(GpFontFamily& target) const {
  return HandOver(target, GdipCloneFontFamily, *this);
}

std::string GpFontFamily::GetFamilyName() const { return WideToText(GetFamilyNameW().data()); }

WideFaceName GpFontFamily::GetFamilyNameW() const {
  WideFaceName name{};
  Call(GdipGetFamilyName, *this, name, LANG_NEUTRAL);
  return name;
}

bool GpFontFamily::IsStyleAvailable(int style) const {
  return Ask(GdipIsStyleAvailable, *this, style);
}

int GpFontFamily::GetEmHeight(int style) const {
  return Read<UINT16>(GdipGetEmHeight, *this, style);
}

int GpFontFamily::GetCellAscent(int style) const {
  return Read<UINT16>(GdipGetCellAscent, *this, style);
}

int GpFontFamily::GetCellDescent(int style) const {
  return Read<UINT16>(GdipGetCellDescent, *this, style);
}

int GpFontFamily::GetLineSpacing(int style) const {
  return Read<UINT16>(GdipGetLineSpacing, *this, style);
}

}  // namespace gp
