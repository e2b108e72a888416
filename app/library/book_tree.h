// The library as the main window holds it: the tree of names that the writer sees, and beside it
// the hidden shadow tree with the path behind each. Every change is made to both at once.
#pragma once

#include <string>
#include <vector>

#include "app/library/library_item.h"
#include "app/library/tree_store.h"
#include "platform/ui/tree_box.h"

namespace app {

class BookTree {
 public:
  static constexpr int kNone = platform::TreeBox::kNone;

  BookTree(platform::TreeBox& names, platform::TreeBox& shadowTree, const ProgramFiles& files)
      : names_(names), shadowTree_(shadowTree), store_(files) {}

  // Gives the files that could not be read.
  [[nodiscard]] std::vector<std::string> Load();
  // Gives the files that do not hold the tree as the writer has it: a change that could not be
  // written, or a file that went and could not be made again. Costs next to nothing otherwise.
  [[nodiscard]] std::vector<std::string> Save();

  LibraryItem At(int index) const;
  // The first item of exactly this name.
  int Find(const std::string& name) const;
  // Whether another text has the same plot and note files.
  bool SharesName(int index) const;

  // An item without a path is not stored.
  int Add(int parent, const std::string& name, const std::string& path);
  void Set(int index, const std::string& name, const std::string& path);
  void Remove(int index);
  // A folder becomes a book of its .txt files. A .txt file goes beside the selected item.
  void Import(const std::string& path);

 private:
  ParallelTrees Snapshot() const;

  platform::TreeBox& names_;
  platform::TreeBox& shadowTree_;
  TreeStore store_;
  unsigned savedRevision_ = 0;
};

}  // namespace app
