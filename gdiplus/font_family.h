// A typeface. A style is a combination of FontStyle bits.
#pragma once

#include <array>

#include "gdiplus/font_collection.h"

namespace gp {

using WideFaceName = std::array<wchar_t, LF_FACESIZE>;  // filled up with zeros

class GpFontFamily
    : public GpObject<Gdiplus::GpFontFamily, Gdiplus::DllExports::GdipDeleteFontFamily> {
 public:
  GpFontFamily() = default;

  bool CreateFromName(std::string_view name, const GpFontCollection& collection = {});
  bool CreateFromNameW(const std::wstring& name, const GpFontCollection& collection = {});
  bool CreateGenericSansSerif();
  bool CreateGenericSerif();
  bool CreateGenericMonospace();
  bool Clone(GpFontFamily& target) const;

  std::string GetFamilyName() const;
  WideFaceName GetFamilyNameW() const;
  bool IsStyleAvailable(int style) const;

  // In design units.
  int GetEmHeight(int style) const;
  int GetCellAscent(int style) const;
  int GetCellDescent(int style) const;
  int GetLineSpacing(int style) const;
};

}  // namespace gp
