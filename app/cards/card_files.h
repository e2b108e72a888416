// The writer's cards and templates as they are stored. A file is loaded, changed and saved whole
// for each operation, so one that cannot be read is never written.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_file.h"

namespace app {

// In the order of the info window's folders.
enum class CardGroup { Persons, Items, Remarks };
inline constexpr std::array kCardGroups{CardGroup::Persons, CardGroup::Items, CardGroup::Remarks};

// Stored with a comma between the two, so a name is read back only up to its first comma.
struct Card {
  std::string name;
  std::string content;

  bool operator==(const Card&) const = default;
};

const char* CardFileName(CardGroup group);
inline constexpr char kTemplateFileName[] = "格式配置.ini";

// The cards in the file of one group. Each has a number as its key, and keeps it for good.
class CardIni {
 public:
  // What is saved with no card selected goes here. Nothing reads it.
  static constexpr int kNoCardKey = -1;

  CardIni(platform::IniFile& file, CardGroup group);

  // The keys below the file's count that hold a card, in rising order. There can be gaps.
  std::vector<int> Keys() const;
  // A key without a value gives an empty card.
  Card Read(int key) const;

  void Write(int key, const Card& card);
  // Puts the card behind all others, extends the count over it, and returns its key.
  int Insert(const Card& card);
  // Spells the count out where it is missing or garbled. No card joins or leaves by that.
  void WriteCount();

 private:
  int Count() const;
  void SetCount(int count);
  std::string ValueOf(int key) const;

  platform::IniFile& file_;
  std::string_view section_;
};

// A group without a template has the empty one.
std::string ReadTemplate(const platform::IniFile& file, CardGroup group);
void WriteTemplate(platform::IniFile& file, CardGroup group, std::string_view text);

}  // namespace app
