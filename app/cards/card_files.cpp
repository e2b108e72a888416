/*
 * Turns cards and templates into scrambled INI values and back. NamesOf supplies each group's
 * file, section and template names, and everything here works on an IniFile that the caller has
 * loaded and must save. Cards lie under decimal keys in their group's section, while a count kept
 * in a section of its own bounds the keys that Keys reports.
 */
#include "app/cards/card_files.h"

#include <algorithm>
#include <set>

#include "app/cards/card_cipher.h"
#include "platform/text.h"

namespace app {
namespace {

struct GroupNames {
  const char* file;
  std::string_view section;
  std::string_view templateSection;
  std::string_view templateKey;
};

// Indexed by the value of CardGroup, so the rows must keep the enum's order.
constexpr std::array<GroupNames, kCardGroups.size()> kGroupNames{{
    {"人物配置.ini", "人物", "人物格式", "格式1"},
    {"道具配置.ini", "道具", "道具格式", "格式2"},
    {"备份配置.ini", "备份", "备份格式", "格式3"},
}};
constexpr std::string_view kCountSection = "次数";
constexpr std::string_view kCountKey = "次数1";
constexpr char kEndOfName = ',';  // never the second byte of a character

const GroupNames& NamesOf(CardGroup group) { return kGroupNames[static_cast<std::size_t>(group)]; }

}  // namespace

const char* CardFileName(CardGroup group) { return NamesOf(group).file; }

CardIni::CardIni(platform::IniFile& file, CardGroup group)
    : file_(file), section_(NamesOf(group).section) {}

// Goes by the entries that are there: a damaged count can be in the billions.
std::vector<int> CardIni::Keys() const {
  const int count = Count();
  std::set<int> keys;
  for (const std::string& name : file_.Keys(section_)) {
    const int key = platform::ParseInteger(name);
    // With a count of 3 and cards at 0, 2 and 5, the result is 0 and 2.
    if (key >= 0 && key < count && !ValueOf(key).empty()) keys.insert(key);
  }
  return {keys.begin(), keys.end()};
}

Card CardIni::Read(int key) const {
  const std::string text = DecryptFromHex(ValueOf(key));
  const std::size_t comma = text.find(kEndOfName);
  if (comma == platform::kNotFound) return {.name = text};
  // Only the first comma divides: "A,b,c" gives the name "A" and the content "b,c".
  return {text.substr(0, comma), text.substr(comma + 1)};
}

void CardIni::Write(int key, const Card& card) {
  file_.Set(section_, std::to_string(key), EncryptToHex(card.name + kEndOfName + card.content));
}

int CardIni::Insert(const Card& card) {
  const std::vector<int> keys = Keys();
  // Gaps are not filled: cards at 0 and 2 give 3, or 4 where 3 already holds a card beyond the
  // count.
  int key = keys.empty() ? 0 : keys.back() + 1;
  // Where a count was lost or is behind, cards lie beyond it. They are taken back in.
  while (!ValueOf(key).empty()) ++key;
  Write(key, card);
  // A count that is already higher stays as it is.
  SetCount(std::max(Count(), key + 1));
  return key;
}

void CardIni::WriteCount() { SetCount(Count()); }

int CardIni::Count() const { return std::max(0, file_.GetInteger(kCountSection, kCountKey)); }

void CardIni::SetCount(int count) { file_.Set(kCountSection, kCountKey, std::to_string(count)); }

std::string CardIni::ValueOf(int key) const { return file_.Get(section_, std::to_string(key)); }

std::string ReadTemplate(const platform::IniFile& file, CardGroup group) {
  return DecryptFromHex(file.Get(NamesOf(group).templateSection, NamesOf(group).templateKey));
}

void WriteTemplate(platform::IniFile& file, CardGroup group, std::string_view text) {
  file.Set(NamesOf(group).templateSection, NamesOf(group).templateKey, EncryptToHex(text));
}

}  // namespace app
