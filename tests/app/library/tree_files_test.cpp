/*
 * These tests cover how the library's tree of books and chapters is kept in INI files. The first
 * ones turn a tree into numbered records and back, compare the records with what the system's own
 * profile functions read and write, and feed in damaged ones. The next ones match a tree of names
 * against a tree of paths and keep the pairs that agree. The last ones run the store that holds
 * both trees on disk, where a file that could not be read must not be replaced, and files that
 * disagree are backed up before they are.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "app/library/tree_file.h"
#include "app/library/tree_store.h"
#include "platform/files.h"
#include "tests/support/scratch_folder.h"

namespace app {
namespace {

using platform::IniFile;

// 誠, 運 and 乛 end in the bytes "\", "^" and "|".
const Tree kAwkwardNames{
    {"誠^", {"運", "第一章^甲", "乛|"}},
    {"", {}},
    {"空书", {}},
    {" 两头空 ", {"  章 "}},
};

// A record is the item's name, its parent's name and its parent's key, parted by carets; a book
// has an empty parent and -1. Keys count through the tree in order, so the four items take 0 to 3
// and the count is 5.
TEST(TreeFile, IsWrittenOneKeyPerItemWithTheCountOneHigher) {
  IniFile file;
  SaveTreeToIni(file, {{"卷一", {"第一章", "第二章"}}, {"卷二", {}}});
  EXPECT_EQ(file.Content(),
            "[章节]\r\n0=卷一^^-1\r\n1=第一章^卷一^0\r\n2=第二章^卷一^0\r\n3=卷二^^-1\r\n"
            "[次数]\r\n次数1=5\r\n");

  // An empty library still writes its count, 1, which tells it apart from a file that lost its
  // records.
  IniFile empty;
  SaveTreeToIni(empty, {});
  EXPECT_EQ(empty.Content(), "[次数]\r\n次数1=1\r\n");
  EXPECT_EQ(LoadTreeFromIni(empty).tree, Tree{});
  EXPECT_FALSE(LoadTreeFromIni(empty).damaged);
}

TEST(TreeFile, NamesWithCaretsAndAwkwardSecondBytesComeBackAtTheirPlaces) {
  IniFile file;
  SaveTreeToIni(file, kAwkwardNames);
  // Loads from the written text rather than from the object in memory, so quoting and line breaks
  // are tested as well.
  const LoadedTree loaded = LoadTreeFromIni(IniFile(file.Content()));
  EXPECT_EQ(loaded.tree, kAwkwardNames);
  EXPECT_FALSE(loaded.damaged);

  const Tree paths{{R"(D:\稿^)", {R"(D:\稿\誠.txt)"}}, {R"(D:\^)", {R"(D:\\運.txt)"}}};
  IniFile pathFile;
  SaveTreeToIni(pathFile, paths);
  // The first of the three carets belongs to the path. The other two are separators with an empty
  // parent's name between them.
  EXPECT_EQ(pathFile.Get("章节", "0"), R"(D:\稿^^^-1)");
  EXPECT_EQ(LoadTreeFromIni(IniFile(pathFile.Content())).tree, paths);
}

TEST(TreeFile, IsSharedWithTheSystemsProfileFunctions) {
  test::ScratchFolder folder;
  const std::string path = folder.PathOf("a1.ini");
  IniFile ours;
  SaveTreeToIni(ours, kAwkwardNames);
  ASSERT_TRUE(ours.Save(path));
  char value[256];
  // The default -99 would come back for a key that is not found, so a missing record cannot pass
  // for a good one.
  GetPrivateProfileStringA("章节", "1", "-99", value, sizeof value, path.c_str());
  EXPECT_STREQ(value, "運^誠^^0");
  GetPrivateProfileStringA("章节", "7", "-99", value, sizeof value, path.c_str());
  // Key 7 is the last of the eight items, and its parent's key is 6. Its name begins with blanks,
  // which must survive the system's reading.
  EXPECT_STREQ(value, "  章 ^ 两头空 ^6");
  EXPECT_EQ(GetPrivateProfileIntA("次数", "次数1", 0, path.c_str()), 9);

  // As the system writes it, key by key; it strips the blanks around a value.
  const std::string theirs = folder.PathOf("a2.ini");
  for (const auto& [key, record] : {std::pair{"0", "誠^^-1"}, {"1", "乛|^誠^0"}, {"2", "運^^-1"}}) {
    WritePrivateProfileStringA("章节", key, record, theirs.c_str());
  }
  // Three records make a count of 4.
  WritePrivateProfileStringA("次数", "次数1", "4", theirs.c_str());
  const std::optional<IniFile> read = IniFile::Load(theirs);
  ASSERT_TRUE(read);
  const LoadedTree loaded = LoadTreeFromIni(*read);
  EXPECT_EQ(loaded.tree, (Tree{{"誠", {"乛|"}}, {"運", {}}}));
  EXPECT_FALSE(loaded.damaged);
}

// The first save writes keys 0 to 3 and the second only key 0, with a count of 2. The old records
// stay in the file, and the count alone keeps them out of the loaded tree.
TEST(TreeFile, KeysBeyondTheCountStayButAreNotRead) {
  IniFile file;
  SaveTreeToIni(file, {{"甲", {"一", "二"}}, {"乙", {}}});
  SaveTreeToIni(file, {{"甲", {}}});
  EXPECT_EQ(file.Get("章节", "3"), "乙^^-1");
  EXPECT_EQ(LoadTreeFromIni(file).tree, (Tree{{"甲", {}}}));
}

TEST(TreeFile, WhatMakesNoSenseIsLeftOutAndMarked) {
  // In the first row key 0 is missing, so 一 has no book, and 二 names 丙 although key 2 holds 乙; 乙
  // alone is left. In the second, a parent's key that is no number, a record with too few parts
  // and a bare -99 are dropped. The last two have no records to match their count, or no count
  // under its section.
  const std::pair<const char*, Tree> cases[] = {
      // a chapter whose book is missing, and one whose record names another parent
      {"[章节]\n1=一^甲^0\n2=乙^^-1\n3=二^丙^2\n[次数]\n次数1=5", {{"乙", {}}}},
      {"[章节]\n0=甲^^-1\n1=一^甲^x\n2=一^甲\n3=-99\n[次数]\n次数1=5", {{"甲", {}}}},
      // a chapter of a chapter has no place in a library
      {"[章节]\n0=甲^^-1\n1=一^甲^0\n2=二^一^1\n[次数]\n次数1=4", {{"甲", {"一"}}}},
      {"[次数]\n次数1=2000000000", {}},
      {"次数1=x", {}},
  };
  for (const auto& [content, kept] : cases) {
    const LoadedTree loaded = LoadTreeFromIni(IniFile(content));
    EXPECT_EQ(loaded.tree, kept) << content;
    EXPECT_TRUE(loaded.damaged) << content;
  }
}

// Names decide the order: the two paths under 甲 are swapped to follow 一 and 二. 三 has no path and
// is dropped, and 乙 and 丙 do not fit each other, so both go. 序 fits 序.第一.txt, where the name ends
// at the first dot.
TEST(ParallelTrees, EachNameIsPairedWithAPathThatGivesIt) {
  const Tree names{{"甲", {"一", "二", "三"}}, {"稿", {"序"}}, {"散篇", {}}, {"乙", {}}};
  const Tree paths{{R"(C:\V\书籍\甲)", {R"(C:\V\书籍\甲\二.txt)", R"(C:\V\书籍\甲\一.txt)"}},
                   {R"(D:\稿^)", {R"(D:\稿\序.第一.txt)"}},
                   {R"(E:\散篇.TXT)", {}},
                   {R"(C:\V\书籍\丙)", {}}};
  const ParallelTrees agreed = KeepWhatAgrees(names, paths, R"(C:\V\书籍)");
  EXPECT_EQ(agreed.names, (Tree{{"甲", {"一", "二"}}, {"稿", {"序"}}, {"散篇", {}}}));
  EXPECT_EQ(agreed.paths,
            (Tree{{R"(C:\V\书籍\甲)", {R"(C:\V\书籍\甲\一.txt)", R"(C:\V\书籍\甲\二.txt)"}},
                  {R"(D:\稿^)", {R"(D:\稿\序.第一.txt)"}},
                  {R"(E:\散篇.TXT)", {}}}));
  // Trees that already agree must come through unchanged.
  EXPECT_EQ(KeepWhatAgrees(agreed.names, agreed.paths, R"(C:\V\书籍)"), agreed);
}

// For a book the path is taken below the library folder, for a chapter below its book's folder.
// Letter case in the path does not matter, as c:\v shows.
TEST(ParallelTrees, ANameWithABackslashIsPairedByAllOfItsPathBelowItsFolder) {
  const ParallelTrees whole{
      {{R"(卷\二)", {"一", R"(上\一)"}},
       {"卷一", {R"(上\一)"}},
       {"稿", {R"(上\一)", R"(下\二)"}},
       {R"(誠\運)", {}}},
      {{R"(C:\V\书籍\卷\二)", {R"(C:\V\书籍\卷\二\一.txt)", R"(C:\V\书籍\卷\二\上\一.txt)"}},
       {R"(C:\V\书籍\卷一)", {R"(c:\v\书籍\卷一\上\一.txt)"}},
       {R"(D:\稿^)", {R"(D:\稿\上\一.txt)", R"(C:\V\书籍\稿\下\二.txt)"}},
       {R"(C:\V\书籍\誠\運)", {}}}};
  EXPECT_EQ(KeepWhatAgrees(whole.names, whole.paths, R"(C:\V\书籍)"), whole);

  // Anywhere else, the end of a path is not a name with a backslash.
  const Tree names{{R"(书籍\卷一)", {}}, {"稿", {R"(稿\上)"}}};
  // Below the library the first path is just 卷一, and below D:\稿 the chapter is just 上. So the
  // first book is dropped, and 稿 stays without its chapter.
  const Tree paths{{R"(C:\V\书籍\卷一)", {}}, {R"(D:\稿^)", {R"(D:\稿\上.txt)"}}};
  EXPECT_EQ(KeepWhatAgrees(names, paths, R"(C:\V\书籍)"),
            (ParallelTrees{{{"稿", {}}}, {{R"(D:\稿^)", {}}}}));
}

class TreeStoreOnDisk : public testing::Test {
 protected:
  // Writing any file there gives the scratch folder the settings folder that the store saves into.
  TreeStoreOnDisk() { folder.Write("配置\\color.ini", ""); }

  // A library of one book with one chapter, as two trees of the same shape that agree with each
  // other.
  ParallelTrees Library(const std::string& book) const {
    return {{{book, {"一"}}}, {{files.Book(book), {files.Chapter(book, "一")}}}};
  }

  test::ScratchFolder folder;
  ProgramFiles files{folder.Path()};
};

TEST_F(TreeStoreOnDisk, AnUnreadableFileIsNeverWrittenOver) {
  {
    TreeStore store(files);
    ASSERT_TRUE(store.Save(Library("甲")).empty());
  }
  const std::string before = folder.Read("配置\\a1.ini");
  TreeStore store(files);
  {
    const auto lock = folder.Lock("配置\\a1.ini");
    EXPECT_EQ(store.Load(), ParallelTrees{});
  }
  EXPECT_EQ(store.Unreadable(), std::vector{files.InSettings("a1.ini")});
  // The lock is already gone, so the refusal comes from what the store remembers of the failed
  // load.
  EXPECT_FALSE(store.Save(Library("乙")).empty());
  EXPECT_EQ(folder.Read("配置\\a1.ini"), before);
}

TEST_F(TreeStoreOnDisk, FilesThatDisagreeAreKeptAsBackupsBeforeTheyAreWritten) {
  {
    TreeStore store(files);
    ASSERT_TRUE(store.Save(Library("甲")).empty());
  }
  // A well-formed file for an empty library. The names still list 甲, so nothing in the two trees
  // agrees.
  folder.Write("配置\\a2.ini", "[次数]\r\n次数1=1\r\n");
  const std::string names = folder.Read("配置\\a1.ini");

  TreeStore store(files);
  EXPECT_EQ(store.Load(), ParallelTrees{});
  EXPECT_FALSE(store.IsSound());
  EXPECT_FALSE(folder.Has("配置\\a1.ini.bak"));  // nothing is written before it must be
  ASSERT_TRUE(store.Save(Library("乙")).empty());
  EXPECT_EQ(folder.Read("配置\\a1.ini.bak"), names);
  EXPECT_EQ(folder.Read("配置\\a2.ini.bak"), "[次数]\r\n次数1=1\r\n");
  // The save has put both files in agreement, so the store counts as sound again, and a new one
  // reads the same from the disk.
  EXPECT_TRUE(store.IsSound());

  TreeStore again(files);
  EXPECT_EQ(again.Load(), Library("乙"));
  EXPECT_TRUE(again.IsSound());
}

}  // namespace
}  // namespace app
