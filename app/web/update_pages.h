// Reading the two web pages of the update check.
#pragma once

#include <string>
#include <string_view>

namespace app {

// Decodes %-escapes, and with `convert` turns the result from UTF-8 into GBK. A faulty escape gives
// some byte, never an error; "+" stays.
std::string UrlDecode(std::string_view text, bool convert);
std::string Utf8ToGbk(std::string_view text);
// The ASCII digits of a text, joined.
std::string ExtractDigits(std::string_view text);

// The digits close behind "浏览" in a UTF-8 page, or nothing.
std::string UsageCountIn(std::string_view page);
// What stands between the first "|" and the first `marker` of a GBK page, or nothing.
std::string VersionIn(std::string_view page, std::string_view marker);

}  // namespace app
