#include <cctype>
#include <tuple>

#include <gtest/gtest.h>

#include "app/editor/character_count.h"
#include "app/editor/fonts.h"
#include "platform/text.h"
#include "tests/support/writer_chapter.h"

namespace app {
namespace {

TEST(CharacterCount, LettersDigitsAndChineseCountButSymbolsDoNot) {
  const CharacterCount mixed = CountCharacters("你好，world 2024！");
  EXPECT_EQ(mixed.lowerCase, 5);
  EXPECT_EQ(mixed.digits, 4);
  EXPECT_EQ(mixed.chinese, 2);
  EXPECT_EQ(mixed.halfWidthSymbols, 1);
  EXPECT_EQ(mixed.fullWidthSymbols, 2);
  EXPECT_EQ(mixed.WithoutSymbols(), 11);

  const std::pair<std::string_view, int> cases[] = {
      {"", 0},
      {"AbC\r\n\r\n", 3},
      {"誠運乛", 3},        // second bytes that look like \ ^ |
      {"ＡＢ１２　。", 0},  // full-width letters and digits count as symbols
      {"\x7F"
       "a",
       1},           // a lead byte takes the next byte with it, whatever it is
      {"a\xD5", 2},  // a lead byte alone at the end
  };
  for (const auto& [text, count] : cases) {
    EXPECT_EQ(CountCharacters(text).WithoutSymbols(), count) << text;
  }
}

// Over a whole chapter, every line counts, and the breaks and blank lines between them do not.
TEST(CharacterCount, AWritersChapterCountsItsCharactersOnEveryLine) {
  const std::string& chapter = test::WriterChapter();
  int halfWidth = 0;
  int fullWidth = 0;
  for (const wchar_t character : platform::ToWide(chapter)) {
    const bool ascii = character < 0x80;
    const bool alphanumeric = ascii && std::isalnum(static_cast<unsigned char>(character));
    const bool counted = (character >= 0x4E00 && character <= 0x9FFF) || alphanumeric;
    if (counted || character == L'\r' || character == L'\n') continue;
    ++(ascii ? halfWidth : fullWidth);
  }
  const CharacterCount count = CountCharacters(chapter);
  EXPECT_EQ(count.WithoutSymbols(), test::WriterChapterCount());
  EXPECT_EQ(count.halfWidthSymbols, halfWidth);
  EXPECT_EQ(count.fullWidthSymbols, fullWidth);
  EXPECT_EQ(CountCharacters(platform::ToWide(chapter)).WithoutSymbols(),
            test::WriterChapterCount());

  int byLines = 0;
  for (int line = 0; line < test::WriterLineCount(); ++line) {
    byLines += CountCharacters(test::WriterLines(line, 1)).WithoutSymbols();
  }
  EXPECT_EQ(byLines, test::WriterChapterCount());
  // The opening line alone, and the chapter without it.
  EXPECT_EQ(CountCharacters(test::WriterLines(0, 1)).WithoutSymbols(), 2);
  EXPECT_EQ(CountCharacters(test::WriterLines(1, test::WriterLineCount())).WithoutSymbols(),
            test::WriterChapterCount() - 2);
}

// Counted from the editor's own text, the count is the one of its GBK form, byte quirks included.
TEST(CharacterCount, WideTextCountsAsItsGbkForm) {
  const std::wstring cases[] = {
      L"你好，world 2024！\r\n",
      L"ＡＢ１２　。誠運乛",
      L"\x7F你好",  // a DEL takes a lead byte
      L"€a\x80"
      L"b",                    // single bytes above 0x7F
      L"\xD83D\xDE00x\xD800",  // a pair and a lone half
      L"😀\u00E9\u0101",        // what GBK cannot hold
  };
  for (const std::wstring& text : cases) {
    const CharacterCount wide = CountCharacters(text);
    const CharacterCount narrow = CountCharacters(platform::FromWide(text));
    EXPECT_EQ(wide.WithoutSymbols(), narrow.WithoutSymbols()) << platform::FromWide(text);
    EXPECT_EQ(wide.halfWidthSymbols, narrow.halfWidthSymbols) << platform::FromWide(text);
    EXPECT_EQ(wide.fullWidthSymbols, narrow.fullWidthSymbols) << platform::FromWide(text);
  }
}

TEST(CharacterCount, TheRemainderIsWrittenInFullDecimal) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"10", 10, "还差0字"},
      {"10", 11, "还差-1字"},
      {"-0", 0, "还差0字"},
      {" １２ 字", 2, "还差10字"},
      {"abc", 3, "还差-3字"},
      {".", 0, "还差0字"},
      {"-5", 7, "还差-12字"},
      {"2.5", 0, "还差2.5字"},
      {"2.50", 3, "还差-0.5字"},
      {"3.0x", 1, "还差2字"},
      {"1000000", 0, "还差1000000字"},
      {"99999999999999999999", 0, "还差99999999999999999999字"},
      {"100000000000000000000", 1, "还差99999999999999999999字"},
      {"0.000000000000000001", 1, "还差-0.999999999999999999字"},
  };
  for (const auto& [target, count, text] : cases) {
    EXPECT_EQ(RemainingText(target, count), text) << target << " - " << count;
  }
}

TEST(FontSizes, ChineseNamesAndNumbers) {
  const std::vector<std::string> choices = FontSizeChoices();
  ASSERT_EQ(choices.size(), 32u);
  EXPECT_EQ(choices[0], "初号");
  EXPECT_EQ(choices[15], "八号");
  EXPECT_EQ(choices[17], "9");
  EXPECT_EQ(choices[30], "72");
  EXPECT_EQ(choices[31], "");

  const std::pair<const char*, int> cases[] = {
      {"初号", 42}, {"小四", 12},  {"七号", 5}, {"八号", 5}, {"72", 72},
      {"１２", 12}, {" 10.9", 10}, {"abc", 0},  {"", 0},     {"小", 0},
  };
  for (const auto& [size, points] : cases) EXPECT_EQ(FontSizeInPoints(size), points) << size;
}

}  // namespace
}  // namespace app
