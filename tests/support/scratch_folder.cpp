#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/paths.h"

namespace test {

using platform::FolderResult;

ScratchFolder::ScratchFolder() {
  static int count = 0;
  char temporary[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temporary);
  path_ =
      temporary + ("稿" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count));
  EXPECT_EQ(platform::CreateFolderChain(path_), FolderResult::Made);
}

ScratchFolder::~ScratchFolder() { (void)platform::RemoveFolderTree(path_); }

void ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::string path = PathOf(name);
  EXPECT_NE(platform::CreateFolderChain(platform::ParentFolder(path)), FolderResult::Failed);
  EXPECT_TRUE(platform::WriteFileSafely(path, bytes)) << path;
}

std::string ScratchFolder::Read(std::string_view name) const {
  return Has(name) ? platform::ReadWholeFile(PathOf(name)).value_or("<unreadable>") : "<missing>";
}

bool ScratchFolder::Has(std::string_view name) const {
  return platform::FileExists(PathOf(name)) || platform::IsDirectory(PathOf(name));
}

platform::OwnedHandle ScratchFolder::Lock(std::string_view name) const {
  const HANDLE file = CreateFileA(PathOf(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(file, INVALID_HANDLE_VALUE) << name;
  return platform::OwnedHandle(file);
}

}  // namespace test
