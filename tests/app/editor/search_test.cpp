#include "app/editor/search.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using enum Search::Direction;
using enum platform::Case;

TEST(Search, FindsTheNearestOccurrenceBeyondTheSelection) {
  const struct {
    const char* text;
    Selection selection;
    Search search;
    std::optional<Selection> match;
  } cases[] = {
      {"a甲a甲", {0, 0}, {"a甲", Exact, Down}, {{0, 3}}},
      {"a甲a甲", {0, 3}, {"a甲", Exact, Down}, {{3, 3}}},
      {"a甲a甲", {3, 3}, {"a甲", Exact, Down}, {}},
      {"a甲a甲", {3, 3}, {"a甲", Exact, Up}, {{0, 3}}},
      {"a甲a甲", {0, 3}, {"a甲", Exact, Up}, {}},
      {"abab", {3, 0}, {"ab", Exact, Up}, {{0, 2}}},  // the caret stands inside the later one
      {"abc", {0, 0}, {"ABC", Exact, Down}, {}},
      {"abc", {0, 0}, {"ABC", Ignore, Down}, {{0, 3}}},
      {"abc", {3, 0}, {"ABC", Ignore, Up}, {{0, 3}}},
      {"abc", {0, 0}, {"", Ignore, Down}, {}},
      // The second bytes of 丄 and 乤 are "A" and "a".
      {"丄A", {0, 0}, {"A", Exact, Down}, {{2, 1}}},
      {"丄", {0, 0}, {"乤", Ignore, Down}, {}},
  };
  for (int row = 0; const auto& [text, selection, search, match] : cases) {
    EXPECT_EQ(FindNext(text, selection, search), match) << "row " << row;
    ++row;
  }
}

TEST(Search, OnlyTheMatchJustFoundCanBeReplaced) {
  constexpr Selection kFirst{0, 2};
  EXPECT_TRUE(IsCurrentMatch("abab", kFirst, kFirst, "AB"));
  EXPECT_FALSE(IsCurrentMatch("abab", kFirst, std::nullopt, "ab"));
  EXPECT_FALSE(IsCurrentMatch("abab", {2, 2}, kFirst, "ab"));
  EXPECT_FALSE(IsCurrentMatch("abab", kFirst, kFirst, "cd"));
}

// The limit is on the result's bytes; it is reckoned before anything is built.
TEST(Search, ReplaceAllIsRefusedWhenItsResultWouldBeTooLong) {
  const struct {
    const char* text;
    Search search;
    const char* replacement;
    std::size_t largest;
    std::optional<std::string> result;
  } cases[] = {
      {"aaa", {"a"}, "甲", 6, "甲甲甲"},
      {"aaa", {"a"}, "甲", 5, {}},
      {"aAa", {"A", Exact}, "甲乙", 6, "a甲乙a"},
      {"甲甲甲", {"甲"}, "", 0, ""},  // shorter is always possible
      {"aaa", {""}, "甲", 3, "aaa"},
      {"丄A", {"A"}, "甲", 4, "丄甲"},  // the A inside 丄 is no match
  };
  for (const auto& [text, search, replacement, largest, result] : cases) {
    EXPECT_EQ(ReplaceAllWithin(text, search, replacement, largest), result) << text;
  }
  const std::string chapter(10'000, 'a');
  EXPECT_FALSE(ReplaceAllWithin(chapter, {"a"}, std::string(20'000, 'b'), std::size_t{64} << 20));
}

}  // namespace
}  // namespace app
