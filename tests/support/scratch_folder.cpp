#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/paths.h"
#include "tests/support/desktop.h"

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

// The program may hold the file for a moment: just after a save has put its new bytes in place,
// Wine's MoveFileEx still has the file open, and one that takes it then finds it shared.
platform::OwnedHandle ScratchFolder::Lock(std::string_view name) const {
  HANDLE file = INVALID_HANDLE_VALUE;
  DWORD error = 0;
  (void)WaitUntil([&] {
    file = CreateFileA(PathOf(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                       OPEN_EXISTING, 0, nullptr);
    error = GetLastError();
    return file != INVALID_HANDLE_VALUE || error != ERROR_SHARING_VIOLATION;
  });
  EXPECT_NE(file, INVALID_HANDLE_VALUE) << name << " could not be opened, error " << error;
  return platform::OwnedHandle(file);
}

}  // namespace test
