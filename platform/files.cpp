#include "platform/files.h"

#include <windows.h>

#include "platform/handle.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr char kTemporaryEnding[] = ".saving";
// The most backups of one file that a name is measured for.
constexpr int kBackupsMeasured = 99;
// Virus scanners and indexers hold a file for a moment after it changes.
constexpr int kAttempts = 5;
constexpr DWORD kRetryPauseMs = 30;
// More than a 32-bit process can show in an editor.
constexpr LONGLONG kLargestFile = 256 << 20;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kLongestPath = 32768;

HANDLE NullIfInvalid(HANDLE handle) { return handle == INVALID_HANDLE_VALUE ? nullptr : handle; }

OwnedHandle Open(const std::wstring& path, DWORD access, DWORD sharing, DWORD disposition,
                 DWORD flags = FILE_ATTRIBUTE_NORMAL) {
  return OwnedHandle(NullIfInvalid(
      CreateFileW(path.c_str(), access, sharing, nullptr, disposition, flags, nullptr)));
}

bool WasMissing() {
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

std::string BackupPath(std::string_view path, int copy) {
  return std::string(path) + (copy == 1 ? "" : "." + std::to_string(copy)) + ".bak";
}

bool HasAttribute(std::string_view path, DWORD attribute) {
  const DWORD attributes = GetFileAttributesW(ToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & attribute) != 0;
}

template <typename Step>
bool Persist(Step step) {
  for (int attempt = 1; !step(); ++attempt) {
    if (attempt == kAttempts || WasMissing()) return false;
    Sleep(kRetryPauseMs);
  }
  return true;
}

// Compares in pieces, so that a changed file is usually told apart without reading all of it.
bool AlreadyHolds(const std::wstring& path, std::string_view bytes) {
  const OwnedHandle file = Open(path, GENERIC_READ, kShareAll, OPEN_EXISTING);
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart != std::ssize(bytes))
    return false;
  std::string piece(64 << 10, '\0');
  for (DWORD read = 0; !bytes.empty(); bytes.remove_prefix(read)) {
    if (!ReadFile(file.Get(), piece.data(), piece.size(), &read, nullptr) || read == 0)
      return false;
    if (!bytes.starts_with(std::string_view(piece.data(), read))) return false;
  }
  return true;
}

bool WriteAndFlush(const std::wstring& path, std::string_view bytes) {
  const OwnedHandle file = Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
  DWORD written = 0;
  return file &&
         (bytes.empty() || WriteFile(file.Get(), bytes.data(), bytes.size(), &written, nullptr)) &&
         written == bytes.size() && FlushFileBuffers(file.Get());
}

std::vector<WIN32_FIND_DATAW> Entries(const std::wstring& folder) {
  std::vector<WIN32_FIND_DATAW> entries;
  WIN32_FIND_DATAW entry{};
  const Owned<HANDLE, FindClose> search(
      NullIfInvalid(FindFirstFileW((folder + L"\\*").c_str(), &entry)));
  for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.Get(), &entry)) {
    const std::wstring_view name = entry.cFileName;
    if (name != L"." && name != L"..") entries.push_back(entry);
  }
  return entries;
}

bool RemoveEntry(const std::wstring& path, DWORD attributes) {
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return DeleteFileW(path.c_str());
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    for (const WIN32_FIND_DATAW& entry : Entries(path)) {
      RemoveEntry(path + L'\\' + entry.cFileName, entry.dwFileAttributes);
    }
  }
  return RemoveDirectoryW(path.c_str());  // fails when anything inside stayed
}

std::wstring ResolvePath(const std::wstring& path) {
  std::wstring real(kLongestPath, L'\0');
  const OwnedHandle file = Open(path, 0, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
  DWORD length = file ? GetFinalPathNameByHandleW(file.Get(), real.data(), kLongestPath, 0) : 0;
  if (length == 0) length = GetFullPathNameW(path.c_str(), kLongestPath, real.data(), nullptr);
  real.resize(length);

  constexpr std::wstring_view kVerbatimShare = LR"(\\?\UNC\)";
  constexpr std::wstring_view kVerbatim = LR"(\\?\)";
  if (real.starts_with(kVerbatimShare)) return LR"(\\)" + real.substr(kVerbatimShare.size());
  return real.starts_with(kVerbatim) ? real.substr(kVerbatim.size()) : real;
}

}  // namespace

bool IsDirectory(std::string_view path) { return HasAttribute(path, FILE_ATTRIBUTE_DIRECTORY); }

bool FileExists(std::string_view path) {
  const DWORD attributes = GetFileAttributesW(ToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

unsigned long long FileBytes(std::string_view path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(ToWide(path).c_str(), GetFileExInfoStandard, &data)) return 0;
  return (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool IsLink(std::string_view path) {
  if (!HasAttribute(path, FILE_ATTRIBUTE_REPARSE_POINT)) return false;
  // Files that a cloud client keeps are reparse points too, but stand for themselves.
  WIN32_FIND_DATAW entry{};
  const Owned<HANDLE, FindClose> search(
      NullIfInvalid(FindFirstFileW(ToWide(WithoutTrailingBackslash(path)).c_str(), &entry)));
  return !search || entry.dwReserved0 == 0 || IsReparseTagNameSurrogate(entry.dwReserved0);
}

std::optional<std::string> ReadWholeFile(std::string_view path) {
  const std::wstring widePath = ToWide(path);
  OwnedHandle file;
  const bool settled = Persist([&] {
    file = Open(widePath, GENERIC_READ, kShareAll, OPEN_EXISTING);
    return file || WasMissing();
  });
  if (!settled) return std::nullopt;
  if (!file) return std::string();

  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart > kLargestFile) return std::nullopt;
  std::string bytes(size.LowPart, '\0');
  DWORD read = 0;
  if (!ReadFile(file.Get(), bytes.data(), size.LowPart, &read, nullptr) || read != size.LowPart) {
    return std::nullopt;
  }
  return bytes;
}

bool WriteFileSafely(std::string_view path, std::string_view bytes) {
  if (path.empty()) return false;
  // Replacing a link would cut it off from the file it stands for.
  const std::wstring target = IsLink(path) ? ResolvePath(ToWide(path)) : ToWide(path);
  if (AlreadyHolds(target, bytes)) return true;

  const std::wstring temporary = target + ToWide(kTemporaryEnding);
  const auto write = [&] { return WriteAndFlush(temporary, bytes); };
  const auto replace = [&] {
    return MoveFileExW(temporary.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
  };
  if (Persist(write) && Persist(replace)) return true;
  DeleteFileW(temporary.c_str());
  return false;
}

bool KeepBackup(std::string_view path, std::string_view bytes) {
  for (int copy = 1;; ++copy) {
    const std::string backup = BackupPath(path, copy);
    if (!FileExists(backup)) return WriteFileSafely(backup, bytes);
    if (AlreadyHolds(ToWide(backup), bytes)) return true;
  }
}

std::string LongestPathBeside(std::string_view path) {
  return BackupPath(path, kBackupsMeasured) + kTemporaryEnding;
}

bool CreateSizedFile(std::string_view path, std::size_t size) {
  if (CreateFolderChain(ParentFolder(path)) == FolderResult::Failed) return false;
  const OwnedHandle file =
      Open(ToWide(path), GENERIC_WRITE, 0, OPEN_ALWAYS, FILE_ATTRIBUTE_ARCHIVE);
  const LARGE_INTEGER end{.QuadPart = static_cast<LONGLONG>(size)};
  return file && SetFilePointerEx(file.Get(), end, nullptr, FILE_BEGIN) && SetEndOfFile(file.Get());
}

FolderResult CreateFolderChain(std::string_view path) {
  if (Trim(path).empty()) return FolderResult::Failed;
  if (IsDirectory(path)) return FolderResult::Existed;

  std::vector<std::wstring> missing;  // the deepest first
  for (std::string folder(path); !folder.empty() && !IsDirectory(folder);) {
    const std::string name(WithoutTrailingBackslash(folder));
    missing.push_back(ToWide(name));
    folder = ParentFolder(name);
  }
  for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
    if (CreateDirectoryW(folder->c_str(), nullptr)) continue;
    while (folder != missing.rbegin()) RemoveDirectoryW((--folder)->c_str());
    return FolderResult::Failed;
  }
  return FolderResult::Made;
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  for (const WIN32_FIND_DATAW& entry : Entries(ToWide(WithoutTrailingBackslash(folder)))) {
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    std::string name = FromWide(entry.cFileName);
    if (EndsWith(name, extension, Case::Ignore)) names.push_back(std::move(name));
  }
  return names;
}

bool RemoveFile(std::string_view path) { return DeleteFileW(ToWide(path).c_str()) || WasMissing(); }

bool RemoveFolderTree(std::string_view path) {
  const std::wstring folder = ToWide(WithoutTrailingBackslash(path));
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return WasMissing();
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) && RemoveEntry(folder, attributes);
}

std::string RealPath(std::string_view path) { return FromWide(ResolvePath(ToWide(path))); }

}  // namespace platform
