// The installed picture encoders. GUIDs travel as texts, in braces and in upper case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gdiplus/types.h"
#include "platform/bytes.h"

namespace gp {

inline constexpr std::string_view ImageFormatBMP = "{B96B3CAB-0728-11D3-9D7B-0000F81EF32E}";
inline constexpr std::string_view ImageFormatPNG = "{B96B3CAF-0728-11D3-9D7B-0000F81EF32E}";

struct ImageCodecInfo {
  std::string clsid;
  std::string formatId;
  std::string codecName;
  std::string dllName;
  std::string formatDescription;
  std::string filenameExtension;
  std::string mimeType;
  DWORD flags = 0;
  DWORD version = 0;
  DWORD sigCount = 0;
  DWORD sigSize = 0;
  platform::Bytes sigPattern;  // sigCount signatures of sigSize bytes, like the mask
  platform::Bytes sigMask;
};

struct EncoderParameter {
  std::string guid;
  int numberOfValues = 0;
  int type = 0;  // an EncoderParameterValueType
  platform::Bytes value;
};

struct EncoderParameters {
  int count = 0;
  std::vector<EncoderParameter> parameter;
};

std::string GuidToText(const GUID& guid);
// All zeros for a text that is no GUID.
GUID TextToGuid(std::string_view text);

// Gives their number. A failure gives 0 and leaves the list alone.
int GetImageEncoders(std::vector<ImageCodecInfo>& encoders);
// Empty when no encoder has exactly this format text.
std::string FindEncoderClsid(std::string_view format);

}  // namespace gp
