// What an item of the book tree stands for on disk, what it may be called, and how its files go.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/program_files.h"

namespace app {

// Ends the stored path of an imported folder.
inline constexpr char kImportedFolderMark = '^';

struct LibraryItem {
  enum class Kind { None, Book, ImportedFolder, Text };

  std::string name;
  std::string storedPath;  // empty for no item, and for one that is still being named
  bool topLevel = true;

  Kind GetKind() const;
  // The stored path without the mark of an imported folder.
  std::string Location() const;
};

// Whether a book or a chapter can have a folder or a file of exactly this name.
bool IsValidItemName(std::string_view name);

// Of a new book, or a new chapter of `book`, the name whose folder or files could not be made,
// saved or backed up as they stand (the system would cut or refuse them, or the files that saving
// writes beside them), the book's first; nothing when both fit.
std::optional<std::string> TooLongName(const ProgramFiles& files, const std::string& book,
                                       const std::optional<std::string>& chapter);

// Deletes a book's or an imported folder's folder, or a text's file along with its plot and notes
// unless `nameIsShared`. Gives what is still there.
[[nodiscard]] std::vector<std::string> DeleteSourceFiles(const LibraryItem& item,
                                                         const ProgramFiles& files,
                                                         bool nameIsShared);

// Opens an Explorer window with the file or folder selected.
void ShowInExplorer(std::string_view path);
// What follows the program's name on Explorer's command line; empty for a path that is none.
std::string ExplorerArguments(std::string_view path);

}  // namespace app
