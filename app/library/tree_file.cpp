#include "app/library/tree_file.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "platform/paths.h"
#include "platform/text.h"

namespace app {
namespace {

using platform::kNotFound;

constexpr char kItemSection[] = "章节";
constexpr char kCountSection[] = "次数";
constexpr char kCountKey[] = "次数1";  // holds one more than the number of items
constexpr int kTopLevel = -1;

std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Going by the keys that are there keeps an absurd count from costing time.
std::set<int> StoredIndexes(const platform::IniFile& file, int count) {
  std::set<int> indexes;
  for (const std::string& key : file.Keys(kItemSection)) {
    const std::optional<int> index = WholeNumber(key);
    if (index && *index >= 0 && *index < count) indexes.insert(*index);
  }
  return indexes;
}

// A record is "text^parent's text^parent's index". Either text can hold carets, so it is taken
// apart from its end. This gets the record without the index.
std::optional<std::string> ItemText(std::string_view record, std::string_view parentText) {
  if (!record.ends_with(parentText)) return std::nullopt;
  record.remove_suffix(parentText.size());
  // Blanks that began the parent's text are lost from its own record, but not from this one.
  while (record.ends_with(' ')) record.remove_suffix(1);
  if (!platform::EndsWith(record, "^")) return std::nullopt;
  return std::string(record.substr(0, record.size() - 1));
}

// The rest of a path below a folder, if it lies there.
std::optional<std::string_view> Below(std::string_view path, std::string_view folder) {
  const std::string start = std::string(platform::WithoutTrailingBackslash(folder)) + "\\";
  if (path.size() <= start.size() ||
      !platform::Equal(path.substr(0, start.size()), start, platform::Case::Ignore)) {
    return std::nullopt;
  }
  return path.substr(start.size());
}

// Hands out the paths of one level by the names that they can stand under, each path once.
class PathFinder {
 public:
  // Names come from a path's last part, or from all of it below one of `folders`: a name with a
  // backslash, which only older versions let the writer type, lies in folders of its own.
  void Add(std::string_view path, std::initializer_list<std::string_view> folders) {
    const std::size_t index = taken_.size();
    taken_.push_back(false);
    const auto offer = [&](std::string_view name) { byName_[Key(name)].insert(index); };
    offer(platform::FileNameOfPath(path, true));
    offer(platform::FileNameOfPath(path, false));
    offer(platform::FileTitle(path));
    if (platform::EndsWith(path, "^")) {
      const auto folder = platform::WithoutTrailingBackslash(path.substr(0, path.size() - 1));
      offer(platform::FileNameOfPath(folder, true));
      offer(platform::LastPathPart(folder));  // empty for a drive's root
    }
    for (const std::string_view folder : folders) {
      if (const auto rest = Below(path, folder)) {
        offer(*rest);
        offer(rest->substr(0, rest->size() - platform::FileExtension(*rest).size()));
      }
    }
  }

  std::optional<std::size_t> Take(std::string_view name) {
    for (std::set<std::size_t>& offers = byName_[Key(name)]; !offers.empty();) {
      const std::size_t index = offers.extract(offers.begin()).value();
      if (taken_[index]) continue;
      taken_[index] = true;
      return index;
    }
    return std::nullopt;
  }

 private:
  static std::string Key(std::string_view name) { return platform::ToLower(platform::Trim(name)); }

  std::unordered_map<std::string, std::set<std::size_t>> byName_;
  std::vector<bool> taken_;
};

void AddAgreeingBranch(ParallelTrees& agreed, const Branch& names, const Branch& paths,
                       std::string_view library) {
  Branch& keptNames = agreed.names.emplace_back(Branch{names.text});
  Branch& keptPaths = agreed.paths.emplace_back(Branch{paths.text});
  // A chapter lies in its book's folder, or in the imported folder, or when it was made in the
  // program under an imported folder, in the library's folder of that name.
  const std::string_view location =
      platform::EndsWith(paths.text, "^")
          ? std::string_view(paths.text).substr(0, paths.text.size() - 1)
          : std::string_view(paths.text);
  const std::string ownFolder = std::string(library) + "\\" + names.text;
  PathFinder finder;
  for (const std::string& path : paths.children) finder.Add(path, {location, ownFolder});
  for (const std::string& name : names.children) {
    if (const auto index = finder.Take(name)) {
      keptNames.children.push_back(name);
      keptPaths.children.push_back(paths.children[*index]);
    }
  }
}

}  // namespace

void SaveTreeToIni(platform::IniFile& file, const Tree& tree) {
  int index = 0;
  const auto write = [&](const std::string& text, const std::string& parentText, int parent) {
    file.Set(kItemSection, std::to_string(index++),
             text + "^" + parentText + "^" + std::to_string(parent));
  };
  for (const Branch& branch : tree) {
    const int parent = index;
    write(branch.text, "", kTopLevel);
    for (const std::string& child : branch.children) write(child, branch.text, parent);
  }
  file.Set(kCountSection, kCountKey, std::to_string(index + 1));
}

LoadedTree LoadTreeFromIni(const platform::IniFile& file) {
  const int storedCount = file.GetInteger(kCountSection, kCountKey);
  if (storedCount < 1) return {.damaged = !file.Content().empty()};

  Tree tree;
  std::map<int, std::size_t> branchOfIndex;
  int loaded = 0;
  for (const int index : StoredIndexes(file, storedCount - 1)) {
    const std::string value = file.Get(kItemSection, std::to_string(index));
    const std::size_t caret = platform::FindLast(value, "^");
    if (caret == kNotFound) continue;
    const std::optional<int> parent = WholeNumber(std::string_view(value).substr(caret + 1));
    if (!parent || (parent != kTopLevel && !branchOfIndex.contains(*parent))) continue;

    Branch* const branch = parent == kTopLevel ? nullptr : &tree[branchOfIndex[*parent]];
    auto text = ItemText(std::string_view(value).substr(0, caret),
                         branch ? std::string_view(branch->text) : "");
    if (!text) continue;
    if (branch) {
      branch->children.push_back(std::move(*text));
    } else {
      branchOfIndex[index] = tree.size();
      tree.push_back({std::move(*text)});
    }
    ++loaded;
  }
  return {std::move(tree), loaded != storedCount - 1};
}

ParallelTrees KeepWhatAgrees(const Tree& names, const Tree& paths, std::string_view library) {
  PathFinder finder;
  for (const Branch& branch : paths) finder.Add(branch.text, {library});
  ParallelTrees agreed;
  for (const Branch& branch : names) {
    if (const auto index = finder.Take(branch.text))
      AddAgreeingBranch(agreed, branch, paths[*index], library);
  }
  return agreed;
}

}  // namespace app
