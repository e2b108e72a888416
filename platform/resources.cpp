#include "platform/resources.h"

#include <windows.h>

namespace platform {

ByteView BuiltInPicture(const char* name) {
  const HRSRC resource = FindResourceA(nullptr, name, RT_RCDATA);
  if (!resource) return {};
  return {static_cast<const std::uint8_t*>(LockResource(LoadResource(nullptr, resource))),
          SizeofResource(nullptr, resource)};
}

}  // namespace platform
