// The scrambler of the card and template files. It is a file format and protects nothing: anyone
// can undo it. Writers' files depend on every step staying exactly as it is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace app {

// Two upper-case hexadecimal digits and a comma for each scrambled byte.
std::string EncryptToHex(std::string_view text, std::string_view key = {});
// Any input gives some text, which ends before its first zero byte. Commas may stand anywhere.
std::string DecryptFromHex(std::string_view hexText, std::string_view key = {});

std::string ByteToHex(std::uint8_t byte);
// Digits may be of either case. Any other character counts as a digit worth -2.
int HexToInt(std::string_view digits);

}  // namespace app
