/*
 * Checks that text in GBK is searched, cut and changed by whole characters and not by bytes, and
 * that conversion from UTF-16 agrees with Windows itself. Positions and lengths are counted in
 * bytes, so a Chinese character takes two.
 */
#include "platform/text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "platform/paths.h"

namespace platform {
namespace {

// The second bytes of 誠, 運 and 乛 are special ASCII characters; that of 丄 is the letter A.

TEST(Text, NothingIsFoundInsideACharacter) {
  for (const char* sought : {"\\", "^", "|", "A"}) {
    EXPECT_EQ(Find("誠運乛丄", sought), kNotFound) << sought;
    EXPECT_EQ(FindLast("誠運乛丄", sought), kNotFound) << sought;
  }
  EXPECT_EQ(Find("啊啊", "\xA1\xB0"), kNotFound);  // the halves of two neighbours
  // Position 1 lies inside 丄, whose second byte is itself an A. The search goes on to the real
  // letter at 2.
  EXPECT_EQ(Find("丄A", "A", 1), 2u);
  EXPECT_FALSE(EndsWith("誠", "\\"));
  EXPECT_EQ(Split("誠\\運\\", "\\"), (std::vector<std::string_view>{"誠", "運", ""}));
}

TEST(Text, OnlyAsciiLettersHaveCase) {
  EXPECT_EQ(ToLower("A丄Ｂ"), "a丄Ｂ");
  EXPECT_EQ(Find("x丄aB", "丄Ab", 0, Case::Ignore), 1u);
  // These are the bytes of 丄 with the second one lowered from A to a: another character, even when
  // case is ignored.
  EXPECT_EQ(Find("丄", "\x81\x61", 0, Case::Ignore), kNotFound);
  EXPECT_EQ(Find("abc", "ABC"), kNotFound);
}

TEST(Text, SearchingBackwardsTakesWhatEndsInTime) {
  EXPECT_EQ(FindLast("abcabc", "abc"), 3u);
  // The last argument bounds where a match ends. The second abc takes bytes 3 to 5 and ends at 6,
  // past 5, so the first is found.
  EXPECT_EQ(FindLast("abcabc", "abc", 5), 0u);
  EXPECT_EQ(FindLast("abcabc", "abc", 2), kNotFound);
}

TEST(Text, ReplacingNeverLooksAtWhatItPutIn) {
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReplaceAll("aA丄", "a", "-", Case::Ignore), "--丄");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, NumbersAreReadFromTheFront) {
  // Reading stops at the first character that does not fit, and a number too large is held at
  // INT_MAX.
  const std::pair<const char*, int> cases[] = {
      {" 12x", 12}, {"１２", 12}, {"-3.9", -3}, {"+7", 7},  {"abc", 0},
      {"", 0},      {"inf", 0},   {"1e5", 1},   {"--1", 0}, {"99999999999", INT_MAX}};
  for (const auto& [text, number] : cases) EXPECT_EQ(ParseInteger(text), number) << text;
}

TEST(Text, TrimsAndConverts) {
  EXPECT_EQ(Trim("　 甲 乙\t　"), "甲 乙");
  EXPECT_EQ(Trim(" 　"), "");
  EXPECT_EQ(FromWide(L"中\u00C4\uD55C"), "中??");
  EXPECT_EQ(ToWide("a中"), L"a中");
}

std::string SystemGbk(std::wstring_view text) {
  // Two bytes for each unit is the most that GBK needs; the string is then cut to the length
  // written.
  std::string bytes(text.size() * 2, '\0');
  // Without this flag Windows would put in look-alikes for characters that GBK lacks.
  bytes.resize(WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, text.data(),
                                   static_cast<int>(text.size()), bytes.data(),
                                   static_cast<int>(bytes.size()), nullptr, nullptr));
  return bytes;
}

TEST(Text, GivesTheSystemsGbkForEveryUnitAndEveryMix) {
  std::vector<unsigned> differing;
  // The counter is wider than 16 bits, so it can pass 0xFFFF and end the loop.
  for (unsigned unit = 0; unit <= 0xFFFF; ++unit) {
    const std::wstring alone(1, static_cast<wchar_t>(unit));
    if (FromWide(alone) != SystemGbk(alone)) differing.push_back(unit);
  }
  // The message is built only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(differing.empty()) << differing.size() << " units, the first U+" << std::hex
                                 << differing.front();
  const std::wstring_view mixes[] = {
      std::wstring_view(L"a\0中", 3),  // a zero unit is kept
      L"\u20AC\u00B7\u30FB\uE000\uF8F5\uFFFD",
      L"中\U0001F600文",  // a pair beyond the plane
      L"\xDE00\xD83D",    // halves the wrong way round
      L"\xD800",
  };
  for (const std::wstring_view text : mixes) EXPECT_EQ(FromWide(text), SystemGbk(text));
}

TEST(Paths, AreTakenApartByCharacter) {
  EXPECT_EQ(ParentFolder("D:\\稿\\誠.txt"), "D:\\稿\\");
  EXPECT_EQ(ParentFolder("誠"), "");
  EXPECT_EQ(LastPathPart("D:\\稿\\誠"), "誠");
  EXPECT_EQ(LastPathPart("D:\\稿\\"), "稿");
  EXPECT_EQ(LastPathPart("D:\\"), "");
  EXPECT_EQ(FileExtension("D:\\a.b\\c"), "");
  // Only the last extension goes here, while FileTitle cuts at the first dot of the name.
  EXPECT_EQ(FileNameOfPath("D:\\誠.1.txt", false), "誠.1");
  EXPECT_EQ(FileTitle("D:\\a.b\\誠.1.txt"), "誠");
}

}  // namespace
}  // namespace platform
