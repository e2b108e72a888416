#include "app/library/library_item.h"

#include <windows.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/handle.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace app {
namespace {

using platform::Case;

// In UTF-16 units on Windows' file systems, and in bytes of UTF-8 on those of Unix, where Wine
// keeps its files and cuts a longer name.
constexpr std::size_t kLongestName = 255;
// Without the ending zero. A folder leaves room for a file of eight and three letters in it, or
// the system does not make it.
constexpr std::size_t kLongestFilePath = MAX_PATH - 1;
constexpr std::size_t kLongestFolderPath = MAX_PATH - 12 - 1;

bool NameFits(std::string_view name) {
  const std::wstring wide = platform::ToWide(name);
  return wide.size() <= kLongestName && platform::FromWide(wide, CP_UTF8).size() <= kLongestName;
}

bool PathFits(std::string_view path, std::size_t longest) {
  return platform::ToWide(path).size() <= longest &&
         std::ranges::all_of(platform::Split(path, "\\"), NameFits);
}

bool HasForbiddenCharacter(std::string_view name) {
  return std::ranges::any_of(platform::ToWide(name), [](wchar_t character) {
    return character < L' ' ||
           std::wstring_view(LR"(\/:*?"<>|)").find(character) != std::wstring::npos;
  });
}

// Such a name means the device whatever extension follows it.
bool IsDeviceName(std::string_view name) {
  const std::string stem = platform::ToUpper(platform::Trim(name.substr(0, name.find('.'))));
  if (stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT"))) {
    return stem[3] >= '1' && stem[3] <= '9';
  }
  return stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL" || stem == "CONIN$" ||
         stem == "CONOUT$";
}

std::string Canonical(std::string_view folder) {
  return platform::ToLower(platform::WithoutTrailingBackslash(platform::RealPath(folder))) + "\\";
}

bool IsAbsolute(std::string_view path) {
  return path.starts_with("\\\\") || (path.size() > 2 && path.substr(1, 2) == ":\\");
}

bool MayDeleteFolder(const std::string& folder, const ProgramFiles& files) {
  if (!IsAbsolute(folder)) return false;
  const std::string real = Canonical(folder);
  const std::size_t piecesOfRoot = real.starts_with("\\\\") ? 5 : 2;  // a share, or a drive
  // The settings hold the cards, templates, plots and notes of every book, in folders below too.
  const std::string settings = Canonical(files.SettingsFolder());
  return platform::Split(real, "\\").size() > piecesOfRoot &&
         !Canonical(files.Folder()).starts_with(real) &&
         !Canonical(files.Library()).starts_with(real) && !settings.starts_with(real) &&
         !real.starts_with(settings);
}

std::vector<std::string> DeleteFolder(const std::string& folder, const ProgramFiles& files) {
  if (MayDeleteFolder(folder, files) && platform::RemoveFolderTree(folder)) return {};
  return {folder};
}

std::vector<std::string> DeleteText(const LibraryItem& item, const ProgramFiles& files,
                                    bool nameIsShared) {
  std::vector<std::string> paths{item.storedPath};
  if (!nameIsShared && !HasForbiddenCharacter(item.name)) {
    paths.insert(paths.end(), {files.Plot(item.name), files.Note(item.name)});
  }
  std::erase_if(paths, platform::RemoveFile);
  return paths;
}

}  // namespace

// The end of the path alone cannot tell, since a book may be called "甲^" or "甲.txt". Only a book
// has the whole last part of its path for a name, or the last parts for a name with backslashes
// that older versions took.
LibraryItem::Kind LibraryItem::GetKind() const {
  if (storedPath.empty()) return Kind::None;
  if (!topLevel) return Kind::Text;
  const std::string_view lastPart =
      std::string_view(storedPath).substr(platform::ParentFolder(storedPath).size());
  if (platform::Equal(platform::Trim(lastPart), platform::Trim(name), Case::Ignore) ||
      (platform::Contains(name, "\\") &&
       platform::EndsWith(storedPath, "\\" + name, Case::Ignore))) {
    return Kind::Book;
  }
  if (platform::EndsWith(storedPath, {&kImportedFolderMark, 1})) return Kind::ImportedFolder;
  return platform::EndsWith(storedPath, ".txt", Case::Ignore) ? Kind::Text : Kind::None;
}

std::string LibraryItem::Location() const {
  const bool marked = GetKind() == Kind::ImportedFolder;
  return storedPath.substr(0, storedPath.size() - (marked ? 1 : 0));
}

bool IsValidItemName(std::string_view name) {
  return !name.empty() && !name.ends_with('.') && !name.ends_with(' ') &&
         !HasForbiddenCharacter(name) && !IsDeviceName(name);
}

std::optional<std::string> TooLongName(const ProgramFiles& files, const std::string& book,
                                       const std::optional<std::string>& chapter) {
  if (!PathFits(files.Book(book), kLongestFolderPath)) return book;
  if (!chapter) return std::nullopt;
  // Saving writes more files beside these, whose names are longer.
  for (const std::string& path :
       {files.Chapter(book, *chapter), files.Plot(*chapter), files.Note(*chapter)}) {
    if (!PathFits(platform::LongestPathBeside(path), kLongestFilePath)) return chapter;
  }
  return std::nullopt;
}

std::vector<std::string> DeleteSourceFiles(const LibraryItem& item, const ProgramFiles& files,
                                           bool nameIsShared) {
  switch (item.GetKind()) {
    case LibraryItem::Kind::Text: return DeleteText(item, files, nameIsShared);
    case LibraryItem::Kind::ImportedFolder: return DeleteFolder(item.Location(), files);
    case LibraryItem::Kind::Book:
      if (!IsValidItemName(item.name)) return {item.storedPath};
      return DeleteFolder(files.Book(item.name), files);
    case LibraryItem::Kind::None: break;
  }
  return {};
}

std::string ExplorerArguments(std::string_view path) {
  if (path.empty() || platform::Contains(path, "\"")) return {};
  // The two backslashes that begin a network path are the only ones meant to be doubled.
  const std::size_t kept = path.starts_with("\\\\") ? 2 : 0;
  return "/n,/select,\"" + std::string(path.substr(0, kept)) +
         platform::ReplaceAll(path.substr(kept), "\\\\", "\\") + "\"";
}

void ShowInExplorer(std::string_view path) {
  const std::string arguments = ExplorerArguments(path);
  wchar_t windowsFolder[MAX_PATH] = {};
  if (arguments.empty() || !GetSystemWindowsDirectoryW(windowsFolder, MAX_PATH)) return;

  const std::wstring explorer = windowsFolder + std::wstring(L"\\explorer.exe");
  std::wstring commandLine = L"\"" + explorer + L"\" " + platform::ToWide(arguments);
  STARTUPINFOW startup{.cb = sizeof startup};
  PROCESS_INFORMATION started{};
  CreateProcessW(explorer.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                 &startup, &started);
  const platform::OwnedHandle process(started.hProcess);
  const platform::OwnedHandle thread(started.hThread);
}

}  // namespace app
