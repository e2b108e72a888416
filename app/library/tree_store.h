// The two tree files on disk: a1.ini with the names and a2.ini with the paths.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/common/program_files.h"
#include "app/library/tree_file.h"

namespace app {

class TreeStore {
 public:
  explicit TreeStore(const ProgramFiles& files);

  // What the two files agree on. When either cannot be read that is nothing, and neither file is
  // written for the rest of the run.
  ParallelTrees Load();
  const std::vector<std::string>& Unreadable() const { return unreadable_; }

  // The files hold what was last loaded or saved, as far as is known.
  bool IsSound() const;
  bool FilesExist() const;
  // Gives the files that could not be written. Damaged files are backed up first.
  [[nodiscard]] std::vector<std::string> Save(const ParallelTrees& trees);

 private:
  struct File {
    std::string path;
    std::string damagedBytes;  // until they are safe in a backup
  };

  std::array<File, 2> files_;
  std::string library_;
  std::vector<std::string> unreadable_;
  bool sound_ = false;
};

}  // namespace app
