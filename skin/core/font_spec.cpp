#include "skin/core/font_spec.h"

#include "gdiplus/font.h"
#include "platform/handle.h"
#include "skin/core/paint_permit.h"

namespace skin {

FontSpec GetControlFont(HWND control) {
  const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  const PaintPermit permit;
  if (!permit) return {};
  gp::GpFont font;
  font.CreateFromHFont(platform::WindowDc(control).Get(), handle);
  gp::GpFontFamily family;
  font.GetFamily(family);
  return {family.GetFamilyName(), static_cast<int>(font.GetSize()), font.GetStyle()};
}

FontSpec WithDefaults(FontSpec font) {
  if (font.face.empty()) font.face = kDefaultFontFace;
  if (font.size == 0) font.size = kDefaultFontSize;
  return font;
}

}  // namespace skin
