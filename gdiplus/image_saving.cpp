#include <algorithm>

#include "gdiplus/flat_call.h"
#include "gdiplus/hglobal_stream.h"
#include "gdiplus/image.h"

namespace gp {
namespace {

using FlatParameters = FlatBuffer<Gdiplus::EncoderParameters>;

// The bytes of one value; 0 for a type that we do not know.
int ValueSize(int type) {
  switch (type) {
    case Gdiplus::EncoderParameterValueTypeByte:
    case Gdiplus::EncoderParameterValueTypeASCII:
    case Gdiplus::EncoderParameterValueTypeUndefined: return 1;
    case Gdiplus::EncoderParameterValueTypeShort: return 2;
    case Gdiplus::EncoderParameterValueTypeLong: return 4;
    case Gdiplus::EncoderParameterValueTypeRational:
    case Gdiplus::EncoderParameterValueTypeLongRange: return 8;
    case Gdiplus::EncoderParameterValueTypeRationalRange: return 16;
    default: return 0;
  }
}

bool HoldsItsValues(const EncoderParameter& parameter) {
  const long long valueSize = std::max(ValueSize(parameter.type), 1);
  return Fits(parameter.numberOfValues * valueSize, parameter.value);
}

// Calls a function whose last parameter is the encoder's parameters, or null for none.
bool Save(const EncoderParameters* parameters, auto function, const auto&... arguments) {
  if (!parameters) return Call(function, arguments..., nullptr);
  if (!Fits(parameters->count, parameters->parameter)) return Refuse();
  FlatParameters flat(parameters->count * sizeof(Gdiplus::EncoderParameter));
  flat->Count = parameters->count;
  Gdiplus::EncoderParameter* next = flat->Parameter;
  for (const EncoderParameter& parameter : std::span(parameters->parameter).first(flat->Count)) {
    if (!HoldsItsValues(parameter)) return Refuse();
    *next++ = {TextToGuid(parameter.guid), static_cast<ULONG>(parameter.numberOfValues),
               static_cast<ULONG>(parameter.type), const_cast<BYTE*>(parameter.value.data())};
  }
  return Call(function, arguments..., flat.Get());
}

EncoderParameter FromFlat(const Gdiplus::EncoderParameter& flat) {
  const int type = static_cast<int>(flat.Type);
  const std::size_t count = flat.NumberOfValues;
  return {GuidToText(flat.Guid), static_cast<int>(count), type,
          CopyBytes(flat.Value, count * ValueSize(type))};
}

// A format that merely has no encoder leaves the status as it was.
std::optional<CLSID> EncoderFor(std::string_view format) {
  const Status before = LastGdiplusStatus;
  const std::string encoder = FindEncoderClsid(format);
  if (!encoder.empty()) return TextToGuid(encoder);
  if (LastGdiplusStatus == Ok) Record(before);
  return std::nullopt;
}

}  // namespace

bool GpImage::SaveToFile(std::string_view path, std::string_view format,
                         const std::optional<EncoderParameters>& parameters) const {
  return SaveToFileW(TextToWide(path), format, parameters);
}

bool GpImage::SaveToFileW(const std::wstring& path, std::string_view format,
                          const std::optional<EncoderParameters>& parameters) const {
  const std::optional<CLSID> encoder = EncoderFor(format);
  return encoder &&
         Save(AddressOf(parameters), GdipSaveImageToFile, *this, path.c_str(), &*encoder);
}

platform::Bytes GpImage::SaveToBytes(std::optional<std::string_view> format,
                                     const std::optional<EncoderParameters>& parameters) const {
  const std::optional<CLSID> encoder = format ? EncoderFor(*format) : EncoderFor(GetRawFormat());
  HGlobalStream stream;
  const bool saved = encoder && Save(AddressOf(parameters), GdipSaveImageToStream, *this,
                                     stream.Create(), &*encoder);
  return saved ? stream.ToBytes() : platform::Bytes();
}

bool GpImage::SaveAdd(const EncoderParameters& parameters) {
  return Save(&parameters, GdipSaveAdd, *this);
}

bool GpImage::SaveAddImage(const GpImage& image, const EncoderParameters& parameters) {
  return Save(&parameters, GdipSaveAddImage, *this, image);
}

bool GpImage::GetEncoderParameterList(std::string_view format,
                                      EncoderParameters& parameters) const {
  const CLSID encoder = TextToGuid(FindEncoderClsid(format));
  UINT size = 0;
  if (!Call(GdipGetEncoderParameterListSize, *this, &encoder, &size)) return false;
  FlatParameters flat(size);
  if (!Call(GdipGetEncoderParameterList, *this, &encoder, size, flat.Get())) return false;
  parameters = {static_cast<int>(flat->Count), {}};
  for (const auto& parameter : std::span(&flat->Parameter[0], flat->Count)) {
    parameters.parameter.push_back(FromFlat(parameter));
  }
  return true;
}

}  // namespace gp
