#include "app/library/tree_store.h"

#include "platform/files.h"

namespace app {

using platform::IniFile;

TreeStore::TreeStore(const ProgramFiles& files)
    : files_{{{files.InSettings("a1.ini")}, {files.InSettings("a2.ini")}}},
      library_(files.Library()) {}

ParallelTrees TreeStore::Load() {
  const auto read = [&](const File& file) {
    std::optional<std::string> bytes = platform::ReadWholeFile(file.path);
    if (!bytes) unreadable_.push_back(file.path);
    return std::move(bytes).value_or("");
  };
  std::string nameBytes = read(files_[0]);
  std::string pathBytes = read(files_[1]);
  if (!unreadable_.empty()) return {};

  const LoadedTree names = LoadTreeFromIni(IniFile(nameBytes));
  const LoadedTree paths = LoadTreeFromIni(IniFile(pathBytes));
  ParallelTrees agreed = KeepWhatAgrees(names.tree, paths.tree, library_);
  sound_ =
      !names.damaged && !paths.damaged && agreed.names == names.tree && agreed.paths == paths.tree;
  if (!sound_) {
    files_[0].damagedBytes = std::move(nameBytes);
    files_[1].damagedBytes = std::move(pathBytes);
  }
  return agreed;
}

bool TreeStore::IsSound() const { return sound_ && FilesExist(); }

bool TreeStore::FilesExist() const {
  return platform::FileExists(files_[0].path) && platform::FileExists(files_[1].path);
}

std::vector<std::string> TreeStore::Save(const ParallelTrees& trees) {
  if (!unreadable_.empty()) return unreadable_;
  sound_ = false;

  // All that can fail early does so before either file changes, to keep the two together.
  std::vector<IniFile> contents;
  for (File& file : files_) {
    if (!file.damagedBytes.empty() && !platform::KeepBackup(file.path, file.damagedBytes)) {
      return {file.path};
    }
    file.damagedBytes.clear();
    std::optional<IniFile> content = IniFile::Load(file.path);
    if (!content) return {file.path};
    contents.push_back(std::move(*content));
  }
  SaveTreeToIni(contents[0], trees.names);
  SaveTreeToIni(contents[1], trees.paths);
  if (!contents[0].Save(files_[0].path)) return {files_[0].path};
  if (!contents[1].Save(files_[1].path)) return {files_[1].path};
  sound_ = true;
  return {};
}

}  // namespace app
