#include "app/web/reg_exp.h"

#include "platform/text.h"

namespace app {
namespace {

using platform::ComObject;

int CountOf(const ComObject& collection) { return collection.Get(L"Count").AsInteger(); }

// `number` counts from 1.
platform::Variant ItemOf(const ComObject& collection, int number) {
  if (number < 1 || number > CountOf(collection)) return {};
  return collection.Get(L"Item", {number - 1});
}

ComObject GroupsOf(const ComObject& match) { return match.Get(L"SubMatches").AsObject(); }

}  // namespace

bool RegExp::Create(std::string_view pattern, std::string_view subject,
                    const RegExpOptions& options) {
  expression_ = ComObject::Create(L"VBScript.RegExp");
  expression_.Set(L"IgnoreCase", !options.caseSensitive);
  expression_.Set(L"Multiline", options.multiline);
  expression_.Set(L"Global", options.global);
  expression_.Set(L"Pattern", options.quoteMacro ? platform::ReplaceAll(pattern, "#引号", "\"")
                                                 : std::string(pattern));
  subject_ = subject;
  matches_ = expression_.Call(L"Execute", {subject_}).AsObject();
  return static_cast<bool>(matches_);
}

std::string RegExp::GetPattern() const { return expression_.Get(L"Pattern").AsText(); }

std::string RegExp::Replace(std::string_view replacement) const {
  return expression_.Call(L"Replace", {subject_, std::string(replacement)}).AsText();
}

int RegExp::MatchCount() const { return CountOf(matches_); }

int RegExp::SubMatchCount() const { return CountOf(GroupsOf(MatchAt(1))); }

std::string RegExp::GetMatch(int match, std::size_t* position) const {
  const ComObject found = MatchAt(match);
  if (position) *position = PositionOf(found);
  return found.Get(L"Value").AsText();
}

std::string RegExp::GetSubMatch(int match, int group, std::size_t* position) const {
  const ComObject found = MatchAt(match);
  std::string text = ItemOf(GroupsOf(found), group).AsText();
  if (position) {
    const bool ignoreCase = expression_.Get(L"IgnoreCase").AsBoolean();
    *position = platform::Find(subject_, text, PositionOf(found),
                               ignoreCase ? platform::Case::Ignore : platform::Case::Exact);
  }
  return text;
}

ComObject RegExp::MatchAt(int match) const { return ItemOf(matches_, match).AsObject(); }

std::size_t RegExp::PositionOf(const ComObject& match) const {
  if (!match) return platform::kNotFound;
  std::size_t at = 0;
  for (int before = match.Get(L"FirstIndex").AsInteger(); before > 0 && at < subject_.size();
       --before) {
    at += platform::CharacterWidth(subject_, at);
  }
  return at;
}

}  // namespace app
