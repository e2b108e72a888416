// The form in which a tree of books and chapters is stored, and what to make of two stored trees
// that should match item for item: one of the names that the writer sees, one of their paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_file.h"

namespace app {

struct Branch {
  std::string text;
  std::vector<std::string> children;

  bool operator==(const Branch&) const = default;
};

using Tree = std::vector<Branch>;

struct LoadedTree {
  Tree tree;
  bool damaged = false;  // something in the file was left out
};

// Keys beyond the new count stay in the file; they are never read.
void SaveTreeToIni(platform::IniFile& file, const Tree& tree);
// A record that makes no sense is left out, with its children.
LoadedTree LoadTreeFromIni(const platform::IniFile& file);

struct ParallelTrees {
  Tree names;
  Tree paths;

  bool operator==(const ParallelTrees&) const = default;
};

// An item's name always comes from its path, so each name is paired with a path that gives it, and
// whatever finds no partner is left out. Trees that belong together come back as they are.
// `library` is the folder of the books made in the program.
ParallelTrees KeepWhatAgrees(const Tree& names, const Tree& paths, std::string_view library);

}  // namespace app
