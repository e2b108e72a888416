// The rules by which a text is laid out. Flags are a combination of StringFormatFlags.
#pragma once

#include <vector>

#include "gdiplus/object.h"

namespace gp {

class GpStringFormat
    : public GpObject<Gdiplus::GpStringFormat, Gdiplus::DllExports::GdipDeleteStringFormat> {
 public:
  GpStringFormat() = default;

  bool Create(int flags = 0, LANGID language = LANG_NEUTRAL);
  // GDI+ shares these two formats across the process: clone one before changing it.
  bool CreateGenericDefault();
  bool CreateGenericTypographic();
  bool Clone(GpStringFormat& target) const;

  bool SetFlags(int flags);
  int GetFlags() const;
  bool SetAlignment(StringAlignment alignment);
  StringAlignment GetAlignment() const;
  bool SetLineAlignment(StringAlignment alignment);
  StringAlignment GetLineAlignment() const;
  bool SetTrimming(StringTrimming trimming);
  StringTrimming GetTrimming() const;
  bool SetHotkeyPrefix(HotkeyPrefix prefix);
  HotkeyPrefix GetHotkeyPrefix() const;

  bool SetTabStops(float firstOffset, Floats tabStops);
  // Gives the number of stops.
  int GetTabStops(float& firstOffset, std::vector<float>& tabStops) const;
  bool SetDigitSubstitution(StringDigitSubstitute method, LANGID language = LANG_NEUTRAL);
  bool GetDigitSubstitution(StringDigitSubstitute& method, LANGID* language = nullptr) const;
  bool SetMeasurableCharacterRanges(std::span<const CharacterRange> ranges);
  int GetMeasurableCharacterRangeCount() const;
};

}  // namespace gp
