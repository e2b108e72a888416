#include "app/cards/card_cipher.h"

#include <array>
#include <numeric>
#include <utility>

#include "platform/text.h"

namespace app {
namespace {

using platform::kHexDigits;

constexpr char kSeparator = ',';

// Resembles RC4, but its table is counted from 1 and every index moves on one place further, so
// no ready-made routine gives the same bytes.
class CardCipher {
 public:
  explicit CardCipher(std::string_view key) {
    std::iota(table_.begin(), table_.end(), std::uint8_t{0});
    for (std::size_t n = 1, j = 0; n <= kTableSize; ++n) {
      const std::uint8_t keyByte = key.empty() ? 0 : key[(n - 1) % key.size()];
      j = Wrap(j + At(n) + keyByte);
      std::swap(At(n), At(j));
    }
  }

  // Scrambles and unscrambles alike.
  std::uint8_t Apply(std::uint8_t byte) {
    i_ = Wrap(i_ + 1);
    j_ = Wrap(j_ + At(i_));
    std::swap(At(i_), At(j_));
    return byte ^ At(Wrap(At(i_) + At(j_)));
  }

 private:
  static constexpr std::size_t kTableSize = 256;

  static std::size_t Wrap(std::size_t sum) { return sum % kTableSize + 1; }
  std::uint8_t& At(std::size_t position) { return table_[position - 1]; }

  std::array<std::uint8_t, kTableSize> table_{};
  std::size_t i_ = 0;
  std::size_t j_ = 0;
};

}  // namespace

std::string EncryptToHex(std::string_view text, std::string_view key) {
  CardCipher cipher(key);
  std::string hexText;
  for (const char byte : text) hexText += ByteToHex(cipher.Apply(byte)) + kSeparator;
  return hexText;
}

std::string DecryptFromHex(std::string_view hexText, std::string_view key) {
  std::string digits(hexText);
  std::erase(digits, kSeparator);

  CardCipher cipher(key);
  std::string bytes;
  for (std::size_t at = 0; at < digits.size(); at += 2) {
    const auto stored = static_cast<std::uint8_t>(HexToInt(digits.substr(at, 2)));
    bytes += static_cast<char>(cipher.Apply(stored));
  }
  return std::string(platform::UpToZeroByte(bytes));
}

std::string ByteToHex(std::uint8_t byte) { return {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]}; }

// A double-byte character is one stray, since its first byte is no digit.
int HexToInt(std::string_view digits) {
  unsigned value = 0;  // wraps where an int would overflow
  for (std::size_t at = 0; at < digits.size(); at += platform::CharacterWidth(digits, at)) {
    value = value * 16 + platform::HexDigitValue(digits[at]);
  }
  return static_cast<int>(value);
}

}  // namespace app
