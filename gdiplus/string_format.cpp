#include "gdiplus/string_format.h"

#include "gdiplus/flat_call.h"

namespace gp {

bool GpStringFormat::Create(int flags, LANGID language) {
  return Make(*this, GdipCreateStringFormat, flags, language);
}

bool GpStringFormat::CreateGenericDefault() {
  return Make(*this, GdipStringFormatGetGenericDefault);
}

bool GpStringFormat::CreateGenericTypographic() {
  return Make(*this, GdipStringFormatGetGenericTypographic);
}

bool GpStringFormat::Clone(GpStringFormat& target) const {
  return HandOver(target, GdipCloneStringFormat, *this);
}

bool GpStringFormat::SetFlags(int flags) { return Call(GdipSetStringFormatFlags, *this, flags); }

int GpStringFormat::GetFlags() const { return Read<int>(GdipGetStringFormatFlags, *this); }

bool GpStringFormat::SetAlignment(StringAlignment alignment) {
  return Call(GdipSetStringFormatAlign, *this, alignment);
}

StringAlignment GpStringFormat::GetAlignment() const {
  return Read<StringAlignment>(GdipGetStringFormatAlign, *this);
}

bool GpStringFormat::SetLineAlignment(StringAlignment alignment) {
  return Call(GdipSetStringFormatLineAlign, *this, alignment);
}

StringAlignment GpStringFormat::GetLineAlignment() const {
  return Read<StringAlignment>(GdipGetStringFormatLineAlign, *this);
}

bool GpStringFormat::SetTrimming(StringTrimming trimming) {
  return Call(GdipSetStringFormatTrimming, *this, trimming);
}

StringTrimming GpStringFormat::GetTrimming() const {
  return Read<StringTrimming>(GdipGetStringFormatTrimming, *this);
}

bool GpStringFormat::SetHotkeyPrefix(HotkeyPrefix prefix) {
  return Call(GdipSetStringFormatHotkeyPrefix, *this, prefix);
}

HotkeyPrefix GpStringFormat::GetHotkeyPrefix() const {
  return static_cast<HotkeyPrefix>(Read<int>(GdipGetStringFormatHotkeyPrefix, *this));
}

bool GpStringFormat::SetTabStops(float firstOffset, Floats tabStops) {
  return Call(GdipSetStringFormatTabStops, *this, firstOffset, Count(tabStops), tabStops);
}

int GpStringFormat::GetTabStops(float& firstOffset, std::vector<float>& tabStops) const {
  int count = 0;
  if (!Call(GdipGetStringFormatTabStopCount, *this, &count)) return 0;
  tabStops.assign(count, 0);
  Call(GdipGetStringFormatTabStops, *this, count, &firstOffset, tabStops);
  return count;
}

bool GpStringFormat::SetDigitSubstitution(StringDigitSubstitute method, LANGID language) {
  return Call(GdipSetStringFormatDigitSubstitution, *this, language, method);
}

bool GpStringFormat::GetDigitSubstitution(StringDigitSubstitute& method, LANGID* language) const {
  LANGID unwanted = LANG_NEUTRAL;
  return Call(GdipGetStringFormatDigitSubstitution, *this, language ? language : &unwanted,
              &method);
}

bool GpStringFormat::SetMeasurableCharacterRanges(std::span<const CharacterRange> ranges) {
  return Call(GdipSetStringFormatMeasurableCharacterRanges, *this, Count(ranges), ranges);
}

int GpStringFormat::GetMeasurableCharacterRangeCount() const {
  return Read<int>(GdipGetStringFormatMeasurableCharacterRangeCount, *this);
}

}  // namespace gp
