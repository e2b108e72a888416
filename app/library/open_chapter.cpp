#include "app/library/open_chapter.h"

#include "app/common/chapter_size.h"
#include "platform/files.h"

namespace app {

std::optional<OpenChapter> OpenChapter::Open(const LibraryItem& item, const ProgramFiles& files,
                                             std::vector<std::string>& unreadable,
                                             std::vector<std::string>& tooLarge) {
  const auto open = [&](const std::string& path) -> std::optional<TextFile> {
    // Asked before reading: such a file would not even fit in memory beside the program.
    if (platform::FileBytes(path) > kLargestChapterBytes) {
      tooLarge.push_back(path);
      return std::nullopt;
    }
    std::optional<TextFile> file = TextFile::Open(path);
    if (!file) unreadable.push_back(path);
    return file;
  };
  std::optional<TextFile> text = open(item.storedPath);
  std::optional<TextFile> plot = open(files.Plot(item.name));
  std::optional<TextFile> note = open(files.Note(item.name));
  if (!text || !plot || !note) return std::nullopt;

  // A file that cannot be made is told of when there is something to save in it.
  (void)CreateMissingFiles({plot->Path(), note->Path()});
  return OpenChapter{std::move(*text), std::move(*plot), std::move(*note)};
}

std::vector<std::string> CreateMissingFiles(std::vector<std::string> paths) {
  std::erase_if(paths, [](const std::string& path) {
    return platform::FileExists(path) || platform::CreateSizedFile(path, 0);
  });
  return paths;
}

}  // namespace app
