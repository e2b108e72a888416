#include "platform/paths.h"

#include <windows.h>

#include "platform/text.h"

namespace platform {
namespace {

std::string_view LastComponent(std::string_view path) {
  const std::size_t backslash = FindLast(WithoutTrailingBackslash(path), "\\");
  return backslash == kNotFound ? path : path.substr(backslash + 1);
}

std::string ProgramFile() {
  constexpr DWORD kLongestPath = 32768;
  std::wstring path(kLongestPath, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestPath));
  if (ToWide(FromWide(path)) == path) return FromWide(path);

  // A folder whose name GBK cannot spell is still reached by its short name.
  std::wstring shortPath(kLongestPath, L'\0');
  shortPath.resize(GetShortPathNameW(path.c_str(), shortPath.data(), kLongestPath));
  return FromWide(shortPath.empty() ? path : shortPath);
}

}  // namespace

const std::string& ProgramFolder() {
  static const std::string folder(WithoutTrailingBackslash(ParentFolder(ProgramFile())));
  return folder;
}

std::string ParentFolder(std::string_view path) {
  const std::size_t backslash = FindLast(path, "\\");
  return backslash == kNotFound ? std::string() : std::string(path.substr(0, backslash + 1));
}

std::string LastPathPart(std::string_view path) {
  path = WithoutTrailingBackslash(path);
  return Contains(path, "\\") ? std::string(LastComponent(path)) : std::string();
}

std::string FileExtension(std::string_view path) {
  const std::size_t dot = FindLast(path, ".");
  if (dot == kNotFound) return {};
  const std::string_view extension = path.substr(dot);
  // The shell takes nothing that holds a space for an extension.
  if (Contains(extension, "\\") || Contains(extension, " ")) return {};
  return std::string(extension);
}

std::string FileNameOfPath(std::string_view path, bool keepExtension) {
  std::string_view name = LastComponent(path);
  if (!keepExtension) name.remove_suffix(FileExtension(name).size());
  return std::string(name);
}

std::string FileTitle(std::string_view path) {
  const std::string_view name = LastComponent(path);
  return std::string(name.substr(0, Find(name, ".")));
}

std::string_view WithoutTrailingBackslash(std::string_view path) {
  if (EndsWith(path, "\\")) path.remove_suffix(1);
  return path;
}

}  // namespace platform
