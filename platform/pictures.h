// Decoding the pictures that forms and units show. Damaged bytes give no picture.
#pragma once

#include "platform/bytes.h"
#include "platform/handle.h"

namespace platform {

OwnedBitmap DecodeJpeg(ByteView jpeg);
// The first image of an ICO file.
OwnedIcon DecodeIcon(ByteView ico);

}  // namespace platform
