// The three files of the chapter that is being worked on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/library/library_item.h"
#include "app/library/text_file.h"

namespace app {

struct OpenChapter {
  TextFile text;
  TextFile plot;
  TextFile note;

  // All three or none. Those that could not be read are added to `unreadable`, those larger than
  // an editor can hold to `tooLarge`.
  static std::optional<OpenChapter> Open(const LibraryItem& item, const ProgramFiles& files,
                                         std::vector<std::string>& unreadable,
                                         std::vector<std::string>& tooLarge);
};

// Makes, with their folders, those of the files that are missing. Gives the ones it could not make.
[[nodiscard]] std::vector<std::string> CreateMissingFiles(std::vector<std::string> paths);

}  // namespace app
