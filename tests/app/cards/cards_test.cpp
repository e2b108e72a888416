/*
 * Pins the stored form of cards and the shape of generated names. The cipher turns text into
 * comma-separated hex, CardIni keeps that under numbered keys in an IniFile held in memory, and
 * the tests compare either the raw Content() or what Keys and Read give back. Byte counts and hex
 * values here rely on Chinese literals being compiled to two bytes a character.
 */
#include <set>

#include <gtest/gtest.h>

#include "app/cards/card_cipher.h"
#include "app/cards/card_files.h"
#include "app/cards/name_generator.h"

namespace app {
namespace {

using platform::IniFile;
using Keys = std::vector<int>;

// Fixed bytes catch a cipher change that would still pass a round trip but leave saved cards
// unreadable.
TEST(CardCipher, StoredValuesNeverChange) {
  EXPECT_EQ(EncryptToHex(""), "");
  EXPECT_EQ(EncryptToHex("abc"), "70,E9,09,");
  EXPECT_EQ(EncryptToHex("张三,剑客\r\n"), "C4,4E,A2,8A,95,21,F4,7D,77,A9,B8,");
  EXPECT_TRUE(EncryptToHex(std::string(1000, 'x')).ends_with("8E,92,39,2F,"));
  EXPECT_EQ(EncryptToHex("abc", "钥k"), "FC,0E,45,");
}

// Commas carry no meaning when reading: ",7,0E,909" pairs up as 70 E9 09, and a lone last digit 9
// reads as 09.
TEST(CardCipher, ReadsLooseAndDamagedValues) {
  const std::pair<const char*, const char*> cases[] = {
      {"70,E9,09,", "abc"}, {"70e909", "abc"},  {",7,0E,909", "abc"},
      {"70,E9,9", "abc"},   {"70,8B,09,", "a"},  // a zero byte ends the text
      {"?0,", "\xF1"},      {"", ""},
  };
  for (const auto& [stored, text] : cases) EXPECT_EQ(DecryptFromHex(stored), text) << stored;
}

// A persons file with a card, named after its key, under each of these keys.
IniFile PersonsFile(std::string_view count, std::initializer_list<const char*> keys) {
  IniFile file;
  file.Set("次数", "次数1", count);
  for (const char* key : keys) file.Set("人物", key, EncryptToHex(key));
  return file;
}

TEST(CardFiles, EachGroupHasItsOwnPlaces) {
  const std::tuple<CardGroup, std::string, std::string> cases[] = {
      {CardGroup::Persons, "人物", "格式1"},
      {CardGroup::Items, "道具", "格式2"},
      {CardGroup::Remarks, "备份", "格式3"},
  };
  for (const auto& [group, word, templateKey] : cases) {
    EXPECT_EQ(CardFileName(group), word + "配置.ini");
    IniFile cards;
    CardIni(cards, group).Insert({"张三", "剑客\r\n"});
    // The same bytes as the cipher test gives for "张三,剑客\r\n": name and content are joined by a
    // comma, then encrypted. The first card gets key 0 and the count becomes 1.
    EXPECT_EQ(cards.Content(),
              "[" + word + "]\r\n0=C4,4E,A2,8A,95,21,F4,7D,77,A9,B8,\r\n[次数]\r\n次数1=1\r\n");

    IniFile templates;
    EXPECT_EQ(ReadTemplate(templates, group), "");
    WriteTemplate(templates, group, "abc");
    EXPECT_EQ(templates.Content(), "[" + word + "格式]\r\n" + templateKey + "=70,E9,09,\r\n");
    EXPECT_EQ(ReadTemplate(templates, group), "abc");
  }
}

TEST(CardFiles, ALongCardComesBackWholeAndANameEndsAtItsFirstComma) {
  Card card{"长", ""};
  while (card.content.size() < 20'000) card.content += "甲,乙=\"丙\"\r\n[丁];";
  IniFile written;
  CardIni(written, CardGroup::Items).Insert(card);
  CardIni(written, CardGroup::Items).Insert({"a,b", "c"});

  // Parsing the written text again proves that quotes, brackets and line breaks in a card cannot
  // disturb the file's own syntax.
  IniFile read(written.Content());
  EXPECT_EQ(CardIni(read, CardGroup::Items).Read(0), card);
  EXPECT_EQ(CardIni(read, CardGroup::Items).Read(1), (Card{"a", "b,c"}));
}

// With "+3 cards" the limit is 3, so 10 is left out, 1 is skipped for its empty value, and "-1",
// "03" and "x" are no keys at all. The result is in numeric order, not file order.
TEST(CardFiles, OnlyCardsBelowTheCountAreListed) {
  const std::pair<const char*, Keys> cases[] = {
      {"", {}}, {"many", {}}, {"-3", {}}, {"+3 cards", {0, 2}}, {"2000000000", {0, 2, 10}},
  };
  for (const auto& [count, keys] : cases) {
    IniFile file = PersonsFile(count, {"10", "2", "0", "-1", "03", "x"});
    file.Set("人物", "1", "");
    CardIni cards(file, CardGroup::Persons);
    EXPECT_EQ(cards.Keys(), keys) << count;
    // Writing the count back must neither hide a listed card nor bring in one that was beyond it.
    cards.WriteCount();
    EXPECT_EQ(cards.Keys(), keys) << count;
  }
}

TEST(CardFiles, AnInsertNeverTakesAnotherCardsKey) {
  IniFile withGap = PersonsFile("3", {"0", "2"});
  // The gap at 1 is not filled; the new card goes after the last.
  EXPECT_EQ(CardIni(withGap, CardGroup::Persons).Insert({}), 3);

  IniFile countBehind = PersonsFile("1", {"0", "1", "2"});
  CardIni cards(countBehind, CardGroup::Persons);
  EXPECT_EQ(cards.Insert({}), 3);
  // Keys 1 and 2 lay beyond the old count of 1; inserting at 3 raises it, so they are listed too.
  EXPECT_EQ(cards.Keys(), (Keys{0, 1, 2, 3}));
  EXPECT_EQ(cards.Read(1), (Card{"1", ""}));
}

TEST(Names, AreASurnameAndOneOrTwoCharacters) {
  NameGenerator generator(1);
  std::set<std::string> surnames;
  std::set<std::size_t> lengths;
  std::set<unsigned char> givenBytes;
  // Enough rounds are needed for every surname and both extreme byte values to turn up.
  for (int round = 0; round < 200; ++round) {
    for (const std::string& name : generator.Generate("")) {
      surnames.insert(name.substr(0, 2));
      lengths.insert(name.size());
      givenBytes.insert(name.begin() + 2, name.end());
    }
  }
  EXPECT_EQ(surnames.size(), 404U);  // three of the table's 407 stand in it twice
  EXPECT_TRUE(surnames.contains("赵") && surnames.contains("公"));
  EXPECT_EQ(lengths, (std::set<std::size_t>{4, 6}));
  EXPECT_EQ(*givenBytes.begin(), 0xB0);
  EXPECT_EQ(*givenBytes.rbegin(), 0xDA);

  for (const std::string& name : generator.Generate("欧阳")) {
    // The given surname has four bytes instead of two, so taking off 2 brings the length back to 4
    // or 6.
    EXPECT_TRUE(name.starts_with("欧阳") && lengths.contains(name.size() - 2)) << name;
  }
}

}  // namespace
}  // namespace app
