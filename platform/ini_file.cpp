#include "platform/ini_file.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "platform/files.h"
#include "platform/text.h"

namespace platform {
namespace {

// The bytes looked for here (blanks, line ends, quotes, "=" and ";") are never the second byte of
// a GBK character. The closing bracket can be, so it alone is searched for by character.

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool IsQuoted(std::string_view text) {
  return text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
         text.back() == text.front();
}

std::optional<std::string_view> HeadingOf(std::string_view line) {
  line = TrimBlanks(line);
  const std::size_t end = line.starts_with('[') ? FindLast(line, "]") : kNotFound;
  if (end == kNotFound) return std::nullopt;
  return TrimBlanks(line.substr(1, end - 1));
}

std::optional<std::string_view> KeyOf(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == kNotFound || TrimBlanks(line).starts_with(';')) return std::nullopt;
  return TrimBlanks(line.substr(0, equals));
}

std::string_view ValueOf(std::string_view line) {
  const std::string_view value = TrimBlanks(line.substr(line.find('=') + 1));
  return IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
}

// Quotes protect what a reader would otherwise strip from the value.
std::string EntryLine(std::string_view key, std::string_view value) {
  const std::string_view quote = TrimBlanks(value) != value || IsQuoted(value) ? "\"" : "";
  return std::string(key).append("=").append(quote).append(value).append(quote);
}

// A text editor may have saved the file as Unicode, with a byte-order mark.
std::string AsGbk(std::string_view content) {
  if (content.starts_with("\xEF\xBB\xBF")) return FromWide(ToWide(content.substr(3), CP_UTF8));
  if (!content.starts_with("\xFF\xFE")) return std::string(content);
  std::wstring wide(content.size() / 2 - 1, L'\0');
  std::memcpy(wide.data(), content.data() + 2, wide.size() * 2);
  return FromWide(wide);
}

}  // namespace

IniFile::IniFile(std::string_view content) {
  const std::string text = AsGbk(content);
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
    rest.remove_prefix(line.size());
    if (rest.starts_with('\r')) rest.remove_prefix(1);
    if (rest.starts_with('\n')) rest.remove_prefix(1);

    if (const auto heading = HeadingOf(line)) {
      sections_.push_back({.name = std::string(*heading)});
    } else if (const auto key = KeyOf(line)) {
      sections_.back().lineOfKey.emplace(ToLower(*key), sections_.back().lines.size());
    }
    sections_.back().lines.emplace_back(line);
  }
}

std::optional<IniFile> IniFile::Load(std::string_view path) {
  const std::optional<std::string> content = ReadWholeFile(path);
  if (!content) return std::nullopt;
  return IniFile(*content);
}

bool IniFile::Save(std::string_view path) const { return WriteFileSafely(path, Content()); }

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
  const std::size_t index = IndexOf(section);
  if (index == kNotFound) return std::nullopt;
  const Section& found = sections_[index];
  const auto entry = found.lineOfKey.find(ToLower(key));
  if (entry == found.lineOfKey.end()) return std::nullopt;
  return std::string(ValueOf(found.lines[entry->second]));
}

std::string IniFile::Get(std::string_view section, std::string_view key,
                         std::string_view fallback) const {
  return Find(section, key).value_or(std::string(fallback));
}

int IniFile::GetInteger(std::string_view section, std::string_view key, int fallback) const {
  const std::optional<std::string> value = Find(section, key);
  return value ? ParseInteger(*value) : fallback;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  const std::size_t index = IndexOf(section);
  if (index == kNotFound) return keys;
  for (const std::string& line : sections_[index].lines) {
    if (const auto key = KeyOf(line)) keys.emplace_back(*key);
  }
  return keys;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::size_t index = IndexOf(section);
  if (index == kNotFound) {
    index = sections_.size();
    sections_.push_back(
        {.name = std::string(section), .lines = {"[" + std::string(section) + "]"}});
  }
  Section& found = sections_[index];
  const auto [entry, isNew] = found.lineOfKey.emplace(ToLower(key), found.lines.size());
  if (isNew) found.lines.emplace_back();
  found.lines[entry->second] = EntryLine(key, value);
}

std::string IniFile::Content() const {
  std::string content;
  for (const Section& section : sections_) {
    for (const std::string& line : section.lines) content.append(line).append("\r\n");
  }
  return content;
}

std::size_t IniFile::IndexOf(std::string_view section) const {
  for (std::size_t index = 1; index < sections_.size(); ++index) {
    if (Equal(sections_[index].name, section, Case::Ignore)) return index;
  }
  return kNotFound;
}

}  // namespace platform
