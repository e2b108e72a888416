// What is built into the program file.
#pragma once

#include "platform/bytes.h"

namespace platform {

inline constexpr int kProgramIconId = 129;

// The bytes of a file in assets/pictures, by its name without the extension. They stay valid for
// the whole run; an unknown name gives none.
ByteView BuiltInPicture(const char* name);

}  // namespace platform
