#include "app/library/text_file.h"

#include <windows.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace app {
namespace {

// A zero byte would end the editor's text, and hide all that follows it.
std::string AsEditorShows(std::string bytes) {
  std::ranges::replace(bytes, '\0', ' ');
  return platform::FromWide(platform::ToWide(bytes));
}

// Chinese in UTF-8 can happen to be valid GBK too. It is shown as nonsense all the same, and an
// edit would leave the file half in each.
bool IsChineseUtf8(const std::string& bytes) {
  const auto startsThreeBytes = [](char byte) { return static_cast<unsigned char>(byte) >= 0xE0; };
  return std::ranges::any_of(bytes, startsThreeBytes) &&
         MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                             static_cast<int>(bytes.size()), nullptr, 0) != 0;
}

// A folder deleted while its file was open is made again, as folders are made when first needed.
bool HasFolderOrMakesIt(const std::string& path) {
  const std::string folder = platform::ParentFolder(path);
  return folder.empty() || platform::IsDirectory(folder) ||
         platform::CreateFolderChain(folder) != platform::FolderResult::Failed;
}

}  // namespace

std::optional<TextFile> TextFile::Open(const std::string& path) {
  std::optional<std::string> bytes = platform::ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return TextFile(path, std::move(*bytes));
}

TextFile::TextFile(std::string path, std::string bytes)
    : path_(std::move(path)), text_(AsEditorShows(bytes)) {
  if (text_ != bytes || IsChineseUtf8(bytes)) foreignBytes_ = std::move(bytes);
}

bool TextFile::Save(std::string text) {
  const bool changed = text != text_;
  if (!changed && platform::FileExists(path_)) return true;
  if (!HasFolderOrMakesIt(path_)) return false;
  // Brought back as it was read: the editor's text, or the bytes that it could not show.
  if (!changed) return platform::WriteFileSafely(path_, foreignBytes_ ? *foreignBytes_ : text_);

  if (foreignBytes_ && !platform::KeepBackup(path_, *foreignBytes_)) return false;
  if (!platform::WriteFileSafely(path_, text)) return false;
  text_ = std::move(text);
  foreignBytes_.reset();
  return true;
}

}  // namespace app
