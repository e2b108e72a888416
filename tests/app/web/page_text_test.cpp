/*
 * Checks how page text, settings and clock text are read and written. The Chinese literals take
 * two bytes a character, so one byte of a character can look like an ASCII sign, and positions
 * count bytes. Three of the tests loop over pairs of input and expected result and print the input
 * when a pair fails.
 */
#include <thread>

#include <gtest/gtest.h>

#include "app/web/network_settings.h"
#include "app/web/reg_exp.h"
#include "app/web/update_pages.h"
#include "platform/date_time.h"
#include "platform/text.h"

namespace app {
namespace {

using namespace std::string_literals;

std::string Utf8(std::string_view text) {
  return platform::FromWide(platform::ToWide(text), CP_UTF8);
}

TEST(RegExp, MatchesAndGroupsComeWithTheirBytePositions) {
  RegExp expression;
  // The second byte of 丄 is an "A", which the search for the group must pass over.
  ASSERT_TRUE(expression.Create("丄(a)(\\d+)", "甲丄A1，丄a23"));
  EXPECT_EQ(expression.MatchCount(), 2);
  EXPECT_EQ(expression.SubMatchCount(), 2);
  std::size_t position = 0;
  // Before it stand 甲, 丄, A, 1 and ，, of 2, 2, 1, 1 and 2 bytes, so the match starts at 8 and its
  // group two bytes on.
  EXPECT_EQ(expression.GetMatch(2, &position), "丄a23");
  EXPECT_EQ(position, 8u);
  EXPECT_EQ(expression.GetSubMatch(2, 1, &position), "a");
  EXPECT_EQ(position, 10u);
  EXPECT_EQ(expression.GetSubMatch(1, 1, &position), "A");
  EXPECT_EQ(position, 4u);
  EXPECT_EQ(expression.Replace("<$2>"), "甲<1>，<23>");

  // Matches and groups count from 1 and there are two of each, so 0 and 3 lie just outside. Taking
  // 1 from INT_MIN would overflow.
  for (const int outside : {0, 3, INT_MIN}) {
    EXPECT_EQ(expression.GetMatch(outside, &position), "");
    EXPECT_EQ(position, platform::kNotFound);
    EXPECT_EQ(expression.GetSubMatch(outside, 1), "");
    EXPECT_EQ(expression.GetSubMatch(1, outside), "");
  }
}

TEST(RegExp, EachOptionChangesWhatIsFound) {
  const auto count = [](const RegExpOptions& options) {
    RegExp expression;
    EXPECT_TRUE(expression.Create("^a", "a\nA\na", options));
    return expression.MatchCount();
  };
  EXPECT_EQ(count({}), 3);
  EXPECT_EQ(count({.caseSensitive = true}), 2);
  EXPECT_EQ(count({.multiline = false}), 1);
  EXPECT_EQ(count({.global = false}), 1);

  RegExp expression;
  ASSERT_TRUE(expression.Create("#引号a", "\"a", {.quoteMacro = true}));
  EXPECT_EQ(expression.GetPattern(), "\"a");
  ASSERT_TRUE(expression.Create("#引号a", "\"a"));
  EXPECT_EQ(expression.MatchCount(), 0);
}

TEST(RegExp, AFaultyPatternLeavesNoMatches) {
  RegExp expression;
  EXPECT_EQ(expression.GetPattern(), "");
  ASSERT_TRUE(expression.Create("a", "a"));
  EXPECT_FALSE(expression.Create("(", "a"));
  // A failed Create also drops the match that the call before it had found.
  EXPECT_EQ(expression.MatchCount(), 0);
  EXPECT_EQ(expression.SubMatchCount(), 0);
}

TEST(RegExp, ACopyOutlivesItsSourceOnAThreadWithoutCom) {
  // COM is initialized per thread, and nothing here does so for the new one. A failed ASSERT
  // leaves only the lambda.
  std::thread([] {
    std::optional<RegExp> source(std::in_place);
    ASSERT_TRUE(source->Create("b+", "abba"));
    RegExp copy = *source;
    source.reset();
    EXPECT_EQ(copy.GetMatch(1), "bb");
    EXPECT_TRUE(copy.Create("a", "a"));
  }).join();
}

TEST(UpdatePages, EscapesAreDecodedWhateverTheyHold) {
  // A missing digit counts as 0, so %4 gives 0x40, and zero bytes are dropped. The z works out as
  // -2: 4 * 16 - 2 is 62, the sign >, and -2 * 16 - 2 is -34, with 0xDE as its low byte.
  const std::pair<std::string, std::string> cases[] = {{"a%41%4a+", "aAJ+"}, {"a%00b", "ab"},
                                                       {"a%", "a"},          {"%4", "@"},
                                                       {"%4zb", ">b"},       {"%zz", "\xDE"}};
  for (const auto& [text, decoded] : cases) EXPECT_EQ(UrlDecode(text, false), decoded) << text;
}

TEST(UpdatePages, TheCountIsEveryDigitWithinAHundredBytesOfItsWord) {
  // In the third case the word takes 4 bytes and the spaces 95, so the 1 is byte 100 and the 2
  // falls outside. A zero byte ends the page, which hides the word after it.
  const std::pair<std::string, std::string> cases[] = {
      {Utf8("7 浏览(1024) 评论(3)"), "10243"},
      {"%E6%B5%8F%e8%a7%88%3A%2056", "56"},
      {Utf8("浏览" + std::string(95, ' ') + "12"), "1"},
      {Utf8("阅读 12"), ""},
      {"\0"s + Utf8("浏览 12"), ""}};
  for (const auto& [page, count] : cases) EXPECT_EQ(UsageCountIn(page), count) << page;
}

TEST(UpdatePages, TheVersionLiesBetweenTheBarAndTheMarker) {
  // The first marker counts, and without a bar before it there is no version, even if a later
  // marker has one.
  const std::pair<std::string, std::string> cases[] = {
      {"<title>下载|v2 正式版_网盘|x_网盘", "v2 正式版"},
      {"亅下载|v2_网盘", "v2"},        // the second byte of 亅 is a bar
      {"|v2乢网盘_网盘", "v2乢网盘"},  // and that of 乢 an underscore
      {"v2_网盘", ""},
      {"|v2", ""},
      {"_网盘|v2_网盘", ""},
      {"|v2\0_网盘"s, ""}};
  for (const auto& [page, version] : cases) EXPECT_EQ(VersionIn(page, "_网盘"), version) << page;
  EXPECT_EQ(VersionIn("|v2", ""), "");
}

TEST(NetworkSettings, OnlyTheStartPageHasADefault) {
  const auto settings = NetworkSettings::From(platform::IniFile("[lookup]\nstart_page="));
  EXPECT_TRUE(settings.startPage.starts_with("https://"));
  EXPECT_EQ(settings.update.usagePage + settings.update.downloadPage, "");
}

TEST(ClockText, EndsWithItsLastPartThatIsNotZero) {
  const auto at = [](WORD hour, WORD minute, WORD second) {
    // The 0 between month and day is the weekday, which the text leaves out.
    return platform::DateTimeText({2024, 3, 0, 5, hour, minute, second});
  };
  EXPECT_EQ(at(0, 0, 7), "2024年3月5日0时0分7秒");
  EXPECT_EQ(at(9, 30, 0), "2024年3月5日9时30分");
  EXPECT_EQ(at(23, 0, 0), "2024年3月5日23时");
  EXPECT_EQ(at(0, 0, 0), "2024年3月5日");
}

}  // namespace
}  // namespace app
