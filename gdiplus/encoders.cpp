#include "gdiplus/encoders.h"

#include <algorithm>
#include <array>

#include "gdiplus/flat_call.h"

namespace gp {
namespace {

constexpr int kGuidTextLength = 38;

ImageCodecInfo FromFlat(const Gdiplus::ImageCodecInfo& flat) {
  const std::size_t signatureBytes = std::size_t{flat.SigCount} * flat.SigSize;
  return {.clsid = GuidToText(flat.Clsid),
          .formatId = GuidToText(flat.FormatID),
          .codecName = WideToText(flat.CodecName),
          .dllName = WideToText(flat.DllName),
          .formatDescription = WideToText(flat.FormatDescription),
          .filenameExtension = WideToText(flat.FilenameExtension),
          .mimeType = WideToText(flat.MimeType),
          .flags = flat.Flags,
          .version = flat.Version,
          .sigCount = flat.SigCount,
          .sigSize = flat.SigSize,
          .sigPattern = CopyBytes(flat.SigPattern, signatureBytes),
          .sigMask = CopyBytes(flat.SigMask, signatureBytes)};
}

}  // namespace

std::string GuidToText(const GUID& guid) {
  std::array<wchar_t, kGuidTextLength + 1> text{};
  StringFromGUID2(guid, text.data(), Count(text));
  return WideToText(text.data());
}

GUID TextToGuid(std::string_view text) {
  GUID guid{};
  return SUCCEEDED(CLSIDFromString(TextToWide(text).c_str(), &guid)) ? guid : GUID{};
}

int GetImageEncoders(std::vector<ImageCodecInfo>& encoders) {
  UINT count = 0;
  UINT size = 0;
  if (!Call(GdipGetImageEncodersSize, &count, &size)) return 0;
  FlatBuffer<Gdiplus::ImageCodecInfo> flat(size);
  if (!Call(GdipGetImageEncoders, count, size, flat.Get())) return 0;
  encoders.clear();
  for (const auto& encoder : std::span(flat.Get(), count)) encoders.push_back(FromFlat(encoder));
  return Count(encoders);
}

std::string FindEncoderClsid(std::string_view format) {
  std::vector<ImageCodecInfo> encoders;
  GetImageEncoders(encoders);
  const auto found = std::ranges::find(encoders, format, &ImageCodecInfo::formatId);
  return found == encoders.end() ? "" : found->clsid;
}

}  // namespace gp
