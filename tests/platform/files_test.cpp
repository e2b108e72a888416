/*
 * Tries the file and INI helpers on real files in a scratch folder that is new for each test. Many
 * paths contain 誠, whose second GBK byte is a backslash, so code that cuts paths by bytes would
 * break the name. Locks stand in for files that another program holds.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

using namespace std::string_literals;

class Files : public testing::Test {
 protected:
  test::ScratchFolder folder;
};

TEST_F(Files, AMissingFileIsEmptyButAnUnreadableOneIsNot) {
  EXPECT_EQ(ReadWholeFile(folder.PathOf("no\\such.txt")), "");
  folder.Write("誠.txt", "a\0b"s);
  EXPECT_EQ(ReadWholeFile(folder.PathOf("誠.txt")), "a\0b"s);
  const auto lock = folder.Lock("誠.txt");
  EXPECT_EQ(ReadWholeFile(folder.PathOf("誠.txt")), std::nullopt);
}

TEST_F(Files, AFailedWriteKeepsTheOldBytesAndLeavesNoLitter) {
  folder.Write("a.txt", "old");
  {
    // Held only to the end of this block, so that the old bytes can be read afterwards.
    const auto lock = folder.Lock("a.txt");
    EXPECT_FALSE(WriteFileSafely(folder.PathOf("a.txt"), "new"));
  }
  EXPECT_EQ(folder.Read("a.txt"), "old");
  EXPECT_FALSE(folder.Has("a.txt.saving"));
  EXPECT_FALSE(WriteFileSafely(folder.PathOf("no\\a.txt"), "new"));

  EXPECT_TRUE(WriteFileSafely(folder.PathOf("a.txt"), "new"));
  EXPECT_EQ(folder.Read("a.txt"), "new");
}

TEST_F(Files, ABackupNeverReplacesAnEarlierOne) {
  // The third call brings bytes that a.bak already holds, so no further backup is made.
  for (const char* bytes : {"one", "two", "one"})
    EXPECT_TRUE(KeepBackup(folder.PathOf("a"), bytes));
  EXPECT_EQ(folder.Read("a.bak"), "one");
  EXPECT_EQ(folder.Read("a.2.bak"), "two");
  EXPECT_FALSE(folder.Has("a.3.bak"));
}

TEST_F(Files, AFolderChainIsMadeWholeOrNotAtAll) {
  EXPECT_EQ(CreateFolderChain(folder.PathOf("誠\\b\\")), FolderResult::Made);
  EXPECT_EQ(CreateFolderChain(folder.PathOf("誠\\b")), FolderResult::Existed);
  // A question mark cannot stand in a file name, so the last step fails. The folders made on the
  // way are removed again, but 誠\b, which was there before, stays.
  EXPECT_EQ(CreateFolderChain(folder.PathOf("誠\\c\\d\\?")), FolderResult::Failed);
  EXPECT_FALSE(folder.Has("誠\\c"));
  EXPECT_TRUE(folder.Has("誠\\b"));
  EXPECT_EQ(CreateFolderChain("  "), FolderResult::Failed);
}

TEST_F(Files, IniFilesAreSharedWithTheSystemsProfileFunctions) {
  const std::string path = folder.PathOf("a.ini");
  const char* values[] = {"誠^運^-1", "a=b;c", "[x]", " padded ", "\"quoted\"", ""};

  IniFile ours;
  for (int i = 0; const char* value : values) ours.Set("章节", std::to_string(i++), value);
  ASSERT_TRUE(ours.Save(path));
  for (int i = 0; const char* value : values) {
    // The system's reader strips outer blanks and one pair of quotes, so Set must write such
    // values in quotes of their own for them to come back whole.
    char read[64];
    GetPrivateProfileStringA("章节", std::to_string(i++).c_str(), "?", read, 64, path.c_str());
    EXPECT_STREQ(read, value);
  }

  WritePrivateProfileStringA("次数", "Key", "乛 12", path.c_str());
  const auto theirs = IniFile::Load(path);
  ASSERT_TRUE(theirs);
  EXPECT_EQ(theirs->Get("次数", "KEY"), "乛 12");
  EXPECT_EQ(theirs->Get("章节", "0"), values[0]);
}

TEST(Ini, ChangingOneEntryKeepsTheRest) {
  IniFile ini("; note\n[a]\n x = 1 \nx=2\n;y=3\n[b]\nz=4");
  EXPECT_EQ(ini.GetInteger("A", "x"), 1);
  EXPECT_EQ(ini.Find("a", ";y"), std::nullopt);
  ini.Set("a", "x", "5");
  ini.Set("a", "w", "6");
  // Only the first x changes, w goes in at the end of its section, the comments stay, and every
  // line now ends in CR LF.
  EXPECT_EQ(ini.Content(), "; note\r\n[a]\r\nx=5\r\nx=2\r\n;y=3\r\nw=6\r\n[b]\r\nz=4\r\n");
}

}  // namespace
}  // namespace platform
