#include "gdiplus/object.h"

#include "platform/text.h"

namespace gp {

constinit thread_local Status LastGdiplusStatus = Ok;

bool Record(Status status) {
  LastGdiplusStatus = status;
  return status == Ok;
}

std::wstring TextToWide(std::string_view text) { return platform::ToWide(text); }

std::string WideToText(const wchar_t* text) { return text ? platform::FromWide(text) : ""; }

}  // namespace gp
