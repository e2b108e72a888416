/*
 * Two separate readers work on a page's bytes up to the first zero byte. UsageCountIn undoes the
 * %-escapes, turns the text into GBK and gathers the digits near the counter word, while VersionIn
 * cuts its answer from the raw bytes without decoding. Both return an empty string when their
 * landmark is absent.
 */
#include "app/web/update_pages.h"

#include "app/web/reg_exp.h"
#include "platform/text.h"

namespace app {
namespace {

using platform::kNotFound;

constexpr std::string_view kCounterWord = "浏览";
constexpr std::size_t kCounterBytes = 100;  // from the start of the word

// A digit missing at the end counts as 0.
int HexDigitAt(std::string_view text, std::size_t at) {
  return at < text.size() ? platform::HexDigitValue(text[at]) : 0;
}

}  // namespace

std::string UrlDecode(std::string_view text, bool convert) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    char byte = text[at];
    if (byte == '%') {
      // "%41" gives 16 * 4 + 1 = 65, "A". The loop's own step passes the "%", so two more skip the
      // digits.
      byte = static_cast<char>(16 * HexDigitAt(text, at + 1) + HexDigitAt(text, at + 2));
      at += 2;
    }
    // "%00" is dropped too, so the result never holds a zero byte.
    if (byte != '\0') decoded += byte;
  }
  return convert ? Utf8ToGbk(decoded) : decoded;
}

std::string Utf8ToGbk(std::string_view text) {
  return platform::FromWide(platform::ToWide(text, CP_UTF8));
}

std::string ExtractDigits(std::string_view text) {
  RegExp digit;
  if (!digit.Create("[0-9]", text)) return {};
  std::string digits;
  for (int match = 1; match <= digit.MatchCount(); ++match) digits += digit.GetMatch(match);
  return digits;
}

std::string UsageCountIn(std::string_view page) {
  const std::string text = UrlDecode(platform::UpToZeroByte(page), true);
  const std::size_t word = platform::Find(text, kCounterWord);
  return word == kNotFound ? "" : ExtractDigits(text.substr(word, kCounterBytes));
}

std::string VersionIn(std::string_view page, std::string_view marker) {
  page = platform::UpToZeroByte(page);
  const std::size_t bar = platform::Find(page, "|");
  const std::size_t end = platform::Find(page, marker);
  // With "x|1.2#" and marker "#", bar is 1 and end is 5, giving three bytes, "1.2".
  if (bar == kNotFound || end == kNotFound || end <= bar) return {};
  return std::string(page.substr(bar + 1, end - bar - 1));
}

}  // namespace app
