// The font of a control, in the terms in which the skin draws text.
#pragma once

#include <windows.h>

#include <string>

namespace skin {

inline constexpr char kDefaultFontFace[] = "宋体";
inline constexpr int kDefaultFontSize = 12;

struct FontSpec {
  std::string face;
  int size = 0;   // the em size in pixels
  int style = 0;  // GDI+ style bits: 1 bold, 2 italic, 4 underline, 8 strikeout
};

// The face is empty and the size 0 for a font that GDI+ cannot use.
FontSpec GetControlFont(HWND control);
// With the default face for an empty one and the default size for 0.
FontSpec WithDefaults(FontSpec font);

}  // namespace skin
