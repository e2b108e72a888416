#include "app/editor/search.h"

#include <gtest/gtest.h>

#include "tests/support/writer_chapter.h"

namespace app {
namespace {

using enum Search::Direction;
using enum platform::Case;

// Where things lie in the writer's chapter, worked out on its UTF-16 form, in which every
// character is one unit and no match can begin inside one, and given back in GBK bytes.
class InChapter {
 public:
  std::size_t Bytes(std::size_t units) const {
    return platform::FromWide(wide_.substr(0, units)).size();
  }
  std::size_t Units(std::size_t bytes) const {
    return platform::ToWide(text_.substr(0, bytes)).size();
  }
  std::size_t LineStart(int line) const { return test::WriterLines(0, line).size() + 2; }
  // The first occurrence that begins at or after `from`, or the last one that ends by `end`.
  std::optional<Selection> After(std::string_view sought, std::size_t from) const {
    return Found(wide_.find(platform::ToWide(sought), Units(from)), sought);
  }
  std::optional<Selection> Before(std::string_view sought, std::size_t end) const {
    const std::wstring wide = platform::ToWide(sought);
    const std::size_t units = Units(end);
    return units < wide.size() ? std::nullopt
                               : Found(wide_.rfind(wide, units - wide.size()), sought);
  }

 private:
  std::optional<Selection> Found(std::size_t units, std::string_view sought) const {
    if (units == std::wstring::npos) return std::nullopt;
    return Selection{Bytes(units), sought.size()};
  }
  const std::string& text_ = test::WriterChapter();
  const std::wstring wide_ = platform::ToWide(text_);
};

// Each occurrence of `sought` in the writer's chapter, worked out as above, replaced.
std::string ReplacedInChapter(std::wstring_view sought, std::wstring_view replacement) {
  std::wstring wide = platform::ToWide(test::WriterChapter());
  for (std::size_t at = wide.find(sought); at != std::wstring::npos;
       at = wide.find(sought, at + replacement.size())) {
    wide.replace(at, sought.size(), replacement);
  }
  return platform::FromWide(wide);
}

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

// In a chapter of many lines, with full-width punctuation and blank lines, found from its middle.
TEST(Search, FindsInAWritersChapterFromWhereverTheSelectionStands) {
  const std::string& chapter = test::WriterChapter();
  const InChapter in;
  // Line 120 is blank: between the marker that ends line 119 and the start of line 121.
  ASSERT_TRUE(test::WriterLines(120, 1).empty());
  const std::size_t middle = in.LineStart(120);
  const std::string overBlank =
      test::MarkerOfLine(119) + "\r\n\r\n" + test::WriterLines(121, 1).substr(0, 4);
  const std::string below = test::MarkerOfLine(301);
  const std::string passed = test::MarkerOfLine(30);
  const std::optional<Selection> next = in.After("林晚", middle);
  const std::optional<Selection> last = in.Before("林晚", chapter.size());
  for (const auto& found : {next, last, in.After(overBlank, 0), in.After("Email", middle)}) {
    ASSERT_TRUE(found) << "the fixture lacks what is sought";
  }
  ASSERT_GT(next->start, middle);
  const struct {
    const char* what;
    Selection selection;
    Search search;
    std::optional<Selection> match;
  } cases[] = {
      {"down from the middle", {middle, 0}, {"林晚", Exact, Down}, next},
      {"down from the match", *next, {"林晚", Exact, Down}, in.After("林晚", next->start + 1)},
      {"up from the match", *next, {"林晚", Exact, Up}, in.Before("林晚", next->start)},
      {"up from the middle", {middle, 0}, {"林晚", Exact, Up}, in.Before("林晚", middle)},
      {"over a blank line", {0, 0}, {overBlank, Exact, Down}, in.After(overBlank, 0)},
      {"a marker far down", {middle, 0}, {below, Exact, Down}, in.After(below, 0)},
      {"a marker already passed", {middle, 0}, {passed, Exact, Down}, {}},
      {"a marker above", {middle, 0}, {passed, Exact, Up}, in.After(passed, 0)},
      {"letters of another case", {middle, 0}, {"email", Exact, Down}, {}},
      {"letters, case ignored", {middle, 0}, {"email", Ignore, Down}, in.After("Email", middle)},
      {"past the last one, no wrapping", *last, {"林晚", Exact, Down}, {}},
  };
  for (const auto& [what, selection, search, match] : cases) {
    EXPECT_EQ(FindNext(chapter, selection, search), match) << what;
  }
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

TEST(Search, ReplaceAllReachesEveryLineOfAWritersChapter) {
  const std::string& chapter = test::WriterChapter();
  const std::string names = ReplacedInChapter(L"林晚", L"林晓");
  const std::string letters = ReplacedInChapter(L"OK", L"好的");
  const std::string breaks = ReplacedInChapter(L"\r\n\r\n", L"\r\n");
  ASSERT_NE(names, chapter);
  ASSERT_NE(letters, chapter);
  ASSERT_NE(breaks, chapter);
  const struct {
    Search search;
    const char* replacement;
    std::size_t largest;
    std::optional<std::string> result;
  } cases[] = {
      {{"林晚", Exact}, "林晓", names.size(), names},
      {{"林晚", Exact}, "林晓", names.size() - 1, {}},
      {{"ok", Exact}, "好的", chapter.size(), chapter},
      {{"ok", Ignore}, "好的", letters.size(), letters},
      {{"ok", Ignore}, "好的", letters.size() - 1, {}},
      {{"\r\n\r\n", Exact}, "\r\n", breaks.size(), breaks},  // blank lines taken out
  };
  for (int row = 0; const auto& [search, replacement, largest, result] : cases) {
    EXPECT_EQ(ReplaceAllWithin(chapter, search, replacement, largest), result) << "row " << row;
    ++row;
  }
}

}  // namespace
}  // namespace app
