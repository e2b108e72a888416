// Whole files and folders, by GBK path.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

bool IsDirectory(std::string_view path);
bool FileExists(std::string_view path);
// True for a symbolic link or a junction.
bool IsLink(std::string_view path);
// In bytes; 0 for a file that is missing or cannot be asked.
unsigned long long FileBytes(std::string_view path);

// A file's bytes. A missing file reads as empty; one that cannot be read gives nothing, and must
// then not be written over.
[[nodiscard]] std::optional<std::string> ReadWholeFile(std::string_view path);

// The one way a file is written: into a temporary file beside it, which is flushed and then takes
// its place, so that the old or the new bytes are whole on disk at every moment. A file that
// already holds these bytes is left alone. No folder is made.
[[nodiscard]] bool WriteFileSafely(std::string_view path, std::string_view bytes);

// Keeps `bytes` beside `path` as "<path>.bak", or "<path>.2.bak" and so on where earlier copies
// hold something else.
[[nodiscard]] bool KeepBackup(std::string_view path, std::string_view bytes);

// The longest path of the files that the two above may write beside `path`: the temporary file of
// its 99th backup. A file whose name leaves room for this one can be saved and backed up, as long
// as fewer than a hundred backups of it are kept.
std::string LongestPathBeside(std::string_view path);

// Gives a file this length, making it and its folders when they are missing.
[[nodiscard]] bool CreateSizedFile(std::string_view path, std::size_t size);

enum class FolderResult { Failed = -1, Existed = 0, Made = 1 };
// Makes every missing folder of a path. When one cannot be made, those just made are removed.
[[nodiscard]] FolderResult CreateFolderChain(std::string_view path);

// The names of a folder's files with this extension, in any case, as the file system lists them.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension);

// Both succeed when nothing is there. A link is removed itself and never followed.
[[nodiscard]] bool RemoveFile(std::string_view path);
[[nodiscard]] bool RemoveFolderTree(std::string_view path);

// The absolute path with links, dots and short names resolved, where the file system can tell.
std::string RealPath(std::string_view path);

}  // namespace platform
