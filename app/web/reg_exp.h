// Regular expressions over GBK text, run by the system's "VBScript.RegExp" object. A RegExp and its
// copies, which share that object, stay on the thread that made them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/com.h"

namespace app {

struct RegExpOptions {
  bool caseSensitive = false;
  bool multiline = true;
  bool global = true;
  bool quoteMacro = false;  // "#引号" in the pattern stands for a double quote
};

class RegExp {
 public:
  // Runs a new expression over `subject`. Finding nothing is a success; a faulty pattern is not.
  [[nodiscard]] bool Create(std::string_view pattern, std::string_view subject,
                            const RegExpOptions& options = {});
  void EmptyMethod() const {}

  std::string GetPattern() const;
  // The subject with its matches replaced; "$1" names a group.
  std::string Replace(std::string_view replacement) const;

  int MatchCount() const;
  // The groups of the first match.
  int SubMatchCount() const;

  // Matches and groups count from 1; `position` receives a byte offset in the subject. An index out
  // of range gives the empty text and platform::kNotFound.
  std::string GetMatch(int match, std::size_t* position = nullptr) const;
  // The position is that of the group's text where it first occurs from the match's start on.
  std::string GetSubMatch(int match, int group, std::size_t* position = nullptr) const;

 private:
  platform::ComObject MatchAt(int match) const;
  std::size_t PositionOf(const platform::ComObject& match) const;

  platform::ComApartment apartment_;  // first, so that it outlives the objects
  platform::ComObject expression_;
  platform::ComObject matches_;
  std::string subject_;
};

}  // namespace app
