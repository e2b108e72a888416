/*
 * These tests drive the code that opens, saves, names and deletes the files of a library, on real
 * files in a scratch folder. Text files are opened, saved and read back as bytes, so that a lost
 * character, a stray backup or a missing folder shows up. The name tests work out path lengths by
 * hand and then try the longest name on the disk. The deletion tests start from a small set of
 * books and look both at what is gone and at what must remain. Locks from the scratch folder stand
 * for files that another program holds.
 */
#include <gtest/gtest.h>

#include "app/library/library_item.h"
#include "app/library/open_chapter.h"
#include "app/library/text_file.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/writer_chapter.h"

namespace app {
namespace {

using namespace std::string_literals;
using Kind = LibraryItem::Kind;

class ChapterFiles : public testing::Test {
 protected:
  // Declared before `files`, whose initializer asks it for its path.
  test::ScratchFolder folder;
  ProgramFiles files{folder.Path()};
};

// Saving the text just as it was opened must leave the file's bytes alone, even where the editor's
// form of them differs. Once the text changes, those bytes cannot be rebuilt from it, so they go
// to a .bak file first.
TEST_F(ChapterFiles, AnUnchangedTextKeepsItsBytesAndAChangedOneBacksThemUp) {
  // The s suffix makes each literal a std::string of its full length; as a plain C string the
  // first case would stop at its zero byte.
  const std::string cases[] = {
      "一\0二"s,                    // a zero byte would end the editor's text
      "\xE4\xBD\xA0\xE5\xA5\xBD"s,  // 你好 in UTF-8
      "\x81\x30\xFF"s,              // not GBK at all
  };
  for (const std::string& bytes : cases) {
    folder.Write("章.txt", bytes);
    std::optional<TextFile> file = TextFile::Open(folder.PathOf("章.txt"));
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->Save(file->Text()));
    EXPECT_EQ(folder.Read("章.txt"), bytes);
    EXPECT_FALSE(folder.Has("章.txt.bak"));

    EXPECT_TRUE(file->Save(file->Text() + "新"));
    // Text() is asked again after the save, so this also checks that the object took over the text
    // it wrote.
    EXPECT_EQ(folder.Read("章.txt"), file->Text());
    EXPECT_EQ(folder.Read("章.txt.bak"), bytes);
    // With the backup gone, the next case finds the name .bak free again; otherwise its backup
    // would be numbered.
    ASSERT_TRUE(platform::RemoveFile(folder.PathOf("章.txt.bak")));
  }
}

// A writer's chapter, with its line breaks and blank lines, comes and goes byte for byte.
TEST_F(ChapterFiles, PlainGbkNeedsNoBackup) {
  // The first three characters end in the bytes "\", "^" and "|", which code that goes byte by
  // byte could mistake for separators. The blank lines at the end would show any trimming.
  const std::string chapter = "誠運乛\r\n" + test::WriterChapter() + "\r\n\r\n";
  folder.Write("章.txt", chapter);
  std::optional<TextFile> file = TextFile::Open(folder.PathOf("章.txt"));
  ASSERT_TRUE(file);
  // Compared inside EXPECT_TRUE, so a failure does not print two whole chapters.
  EXPECT_TRUE(file->Text() == chapter);
  EXPECT_TRUE(file->Save(file->Text()));
  EXPECT_TRUE(folder.Read("章.txt") == chapter);

  const std::string changed =
      test::WriterLines(0, 100) + "\r\n改\r\n" + test::WriterLines(101, 300);
  EXPECT_TRUE(file->Save(changed));
  EXPECT_TRUE(folder.Read("章.txt") == changed);
  EXPECT_FALSE(folder.Has("章.txt.bak"));
}

TEST_F(ChapterFiles, AFileThatCannotBeReadDoesNotOpen) {
  folder.Write("章.txt", "正文");
  // Held to the end of the test, so that both ways of opening meet the locked file.
  const auto lock = folder.Lock("章.txt");
  EXPECT_FALSE(TextFile::Open(folder.PathOf("章.txt")));

  std::vector<std::string> unreadable;
  std::vector<std::string> tooLarge;
  const LibraryItem item{"章", folder.PathOf("章.txt"), false};
  EXPECT_FALSE(OpenChapter::Open(item, files, unreadable, tooLarge));
  // The path is reported through the list that the caller passes in, while the empty result says
  // that there is no chapter to show.
  EXPECT_EQ(unreadable, std::vector{folder.PathOf("章.txt")});
  EXPECT_FALSE(folder.Has("配置\\情节"));  // nothing is made for a chapter that did not open
}

TEST_F(ChapterFiles, AFailedSaveSaysSoAndKeepsTheOldText) {
  folder.Write("章.txt", "旧");
  std::optional<TextFile> file = TextFile::Open(folder.PathOf("章.txt"));
  ASSERT_TRUE(file);
  {
    // The inner block ends the lock before the file is read back and saved again.
    const auto lock = folder.Lock("章.txt");
    EXPECT_FALSE(file->Save("新"));
  }
  EXPECT_EQ(folder.Read("章.txt"), "旧");
  EXPECT_TRUE(file->Save("新"));  // the next save tries again
  EXPECT_EQ(folder.Read("章.txt"), "新");
}

// The item names a chapter whose file and book folder do not exist yet. It opens all the same, and
// its plot and note files are made at once.
TEST_F(ChapterFiles, OpeningMakesPlotAndNoteButNotTheChapter) {
  std::vector<std::string> unreadable;
  std::vector<std::string> tooLarge;
  const LibraryItem item{"誠", files.Chapter("運", "誠"), false};
  const std::optional<OpenChapter> chapter = OpenChapter::Open(item, files, unreadable, tooLarge);
  ASSERT_TRUE(chapter);
  // Read gives "<missing>" for a file that is not there, so an empty string proves that the file
  // exists and is empty.
  EXPECT_EQ(folder.Read("配置\\情节\\誠情节.txt"), "");
  EXPECT_EQ(folder.Read("配置\\便签\\誠便签.txt"), "");
  EXPECT_FALSE(folder.Has("书籍\\運\\誠.txt"));

  // A file that went away while it was open comes back unchanged.
  OpenChapter open = *chapter;
  ASSERT_TRUE(platform::CreateFolderChain(files.Book("運")) == platform::FolderResult::Made);
  EXPECT_TRUE(open.text.Save("正文"));
  ASSERT_TRUE(platform::RemoveFile(open.text.Path()));
  // The text equals the one saved last. Leaving out the write because nothing changed would leave
  // the file missing, so Save has to notice that it is gone.
  EXPECT_TRUE(open.text.Save("正文"));
  EXPECT_EQ(folder.Read("书籍\\運\\誠.txt"), "正文");
}

// Runs four rounds, a changed and an unchanged text, each with and without something in the way of
// the folder. Save must make the folder again or return false, also when the text did not change.
TEST_F(ChapterFiles, ATextWhoseFolderWentIsWrittenBackWithItOrSaysItWasNot) {
  for (const bool changed : {false, true}) {
    for (const bool blocked : {false, true}) {
      SCOPED_TRACE(testing::Message() << "changed " << changed << ", blocked " << blocked);
      folder.Write("书籍\\運\\誠.txt", "旧");
      std::optional<TextFile> file = TextFile::Open(files.Chapter("運", "誠"));
      ASSERT_TRUE(file);
      ASSERT_TRUE(platform::RemoveFolderTree(files.Library()));
      // A file with the library folder's own name keeps the folder from being made again.
      if (blocked) folder.Write("书籍", "a file where the folder was");

      const std::string text = changed ? "新" : "旧";
      EXPECT_EQ(file->Save(text), !blocked);
      EXPECT_EQ(folder.Read("书籍\\運\\誠.txt"), blocked ? "<missing>" : text);
      if (blocked) {
        // Takes the obstacle away, or the next round could not write its chapter below that name.
        ASSERT_TRUE(platform::RemoveFile(files.Library()));
      }
    }
  }
}

TEST(ItemNames, OnlyThoseThatCanNameAFile) {
  // 誠 ends in the byte "\" and yet holds no backslash. CONSOLE and COM0 merely resemble the device
  // names that Windows reserves.
  for (const char* good : {"第一章", "誠", "運^", "乛", "a.b", "CONSOLE", "COM0"}) {
    EXPECT_TRUE(IsValidItemName(good)) << good;
  }
  // Device names are refused in either case of letters and with an ending, as in nul.txt and
  // LPT9.doc. Windows drops a dot at the end of a name, so 甲. would not name the file it seems to.
  for (const char* bad : {"", ".", "..", "甲.", "a/b", "a\\b", "a:b", "a*", "a?", "\"", "<", ">",
                          "|", "CON", "nul.txt", "com1", "LPT9.doc", "a\tb"}) {
    EXPECT_FALSE(IsValidItemName(bad)) << bad;
  }
}

// TooLongName gives back the name that is at fault, the book's or the chapter's, or nothing if
// both fit.
TEST(ItemNames, TooLongForAFileOrAPathAreNamed) {
  // The library is C:\V\书籍, of 7 units. Saving a file writes beside it, at the longest, the
  // temporary file of its 99th backup: 14 more units, or bytes of UTF-8.
  const ProgramFiles files("C:\\V");
  const auto repeat = [](const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
  };
  // Each row holds a book, a chapter if there is one, and the name expected back. The rows come in
  // pairs on both sides of a limit: 239 letters give a folder path of 7 + 1 + 239 = 247 units and
  // pass, 240 do not. In the last row the path is short, but 86 characters make 258 bytes of
  // UTF-8, more than the 255 that 77 * 3 + 24 just reaches.
  const std::tuple<std::string, std::optional<std::string>, std::optional<std::string>> cases[] = {
      {repeat("a", 239), std::nullopt, std::nullopt},  // a folder's path of 247
      {repeat("a", 240), std::nullopt, repeat("a", 240)},
      // C:\V\配置\情节\ + 228 + 情节.txt.99.bak.saving is 259
      {"b", repeat("a", 228), std::nullopt},
      {"b", repeat("a", 229), repeat("a", 229)},
      // 字…字情节.txt.99.bak.saving in UTF-8: 77 * 3 + 24 bytes
      {"b", repeat("字", 77), std::nullopt},
      {"b", repeat("字", 78), repeat("字", 78)},
      // The chapter's own file: C:\V\书籍\ + 200 + \ + 32 + .txt.99.bak.saving is 259
      {repeat("b", 200), repeat("a", 32), std::nullopt},
      {repeat("b", 200), repeat("a", 33), repeat("a", 33)},
      {repeat("字", 86), "一", repeat("字", 86)},
  };
  for (const auto& [book, chapter, tooLong] : cases) {
    EXPECT_EQ(TooLongName(files, book, chapter), tooLong) << book << " " << chapter.value_or("");
  }
}

// At the edge, on the disk: the files that saving writes beside the three are the longest.
TEST_F(ChapterFiles, TheLongestChapterNameTakenSavesAndBacksUpItsThreeFiles) {
  // Grows by one character until one more would be refused, which leaves the longest name that is
  // taken.
  std::string name;
  while (!TooLongName(files, "卷", name + "字")) name += "字";
  EXPECT_EQ(platform::ToWide(name).size(), 77u);  // the scratch folder is too short to matter

  for (const std::string& file : {"书籍\\卷\\" + name + ".txt", "配置\\情节\\" + name + "情节.txt",
                                  "配置\\便签\\" + name + "便签.txt"}) {
    SCOPED_TRACE(file);
    // Each time, the file holds bytes that the editor cannot show (你, then 好, in UTF-8), which
    // are backed up before the changed text replaces them.
    for (const std::string& foreign : {"\xE4\xBD\xA0"s, "\xE5\xA5\xBD"s}) {
      // In the second round .bak is already there, so the new backup becomes .2.bak and the older
      // one keeps its bytes.
      folder.Write(file, foreign);
      std::optional<TextFile> text = TextFile::Open(folder.PathOf(file));
      ASSERT_TRUE(text);
      EXPECT_TRUE(text->Save("第一章\r\n"));
    }
    EXPECT_EQ(folder.Read(file), "第一章\r\n");
    EXPECT_EQ(folder.Read(file + ".bak"), "\xE4\xBD\xA0");
    EXPECT_EQ(folder.Read(file + ".2.bak"), "\xE5\xA5\xBD");
  }
}

// The caret at the end of a stored path marks an imported folder only if it is not part of the
// name. 甲^ stored as ...\甲^ is a book, since the whole last part equals the name, while 稿 stored
// as D:\稿^ is a folder at D:\稿.
TEST(ItemKinds, GoByTheWholeLastPartAndNotByTheEnding) {
  // Each row gives the item as name, stored path and flag, then its kind and the location, from
  // which only the marking caret is removed. A name with a backslash must match as many parts of
  // the path: 卷\二 fits 书籍\卷\二 but not 书籍\卷二.
  const std::tuple<LibraryItem, Kind, std::string> cases[] = {
      {{"甲.TXT", R"(C:\V\书籍\甲.TXT)", true}, Kind::Book, R"(C:\V\书籍\甲.TXT)"},
      {{"甲^", R"(C:\V\书籍\甲^)", true}, Kind::Book, R"(C:\V\书籍\甲^)"},
      {{R"(卷\二)", R"(C:\V\书籍\卷\二)", true}, Kind::Book, R"(C:\V\书籍\卷\二)"},
      {{R"(卷\二)", R"(C:\V\书籍\卷二)", true}, Kind::None, R"(C:\V\书籍\卷二)"},
      {{"稿", R"(D:\稿^)", true}, Kind::ImportedFolder, R"(D:\稿)"},
      {{"D:", R"(D:\^)", true}, Kind::ImportedFolder, R"(D:\)"},
      {{"散篇", R"(E:\散篇.TxT)", true}, Kind::Text, R"(E:\散篇.TxT)"},
      {{"一", R"(D:\稿\一.md)", false}, Kind::Text, R"(D:\稿\一.md)"},
      {{"    ", "", false}, Kind::None, ""},
      {{"怪", R"(E:\怪.doc)", true}, Kind::None, R"(E:\怪.doc)"},
  };
  for (const auto& [item, kind, location] : cases) {
    EXPECT_EQ(item.GetKind(), kind) << item.storedPath;
    EXPECT_EQ(item.Location(), location);
  }
}

// Starts each test with book 甲 holding chapters 一 and 二, book 乙 holding x, and a plot and a note
// file for 一.
class DeletingSources : public ChapterFiles {
 protected:
  DeletingSources() {
    for (const char* file : {"书籍\\甲\\一.txt", "书籍\\甲\\二.txt", "书籍\\乙\\x.txt",
                             "配置\\情节\\一情节.txt", "配置\\便签\\一便签.txt"}) {
      folder.Write(file, "字");
    }
  }
};

TEST_F(DeletingSources, AChapterTakesItsPlotAndNotesUnlessAnotherSharesThem) {
  // The last argument says whether another chapter shares the plot and notes, which then stay. The
  // returned list is empty when nothing went wrong.
  EXPECT_EQ(DeleteSourceFiles({"一", files.Chapter("甲", "一"), false}, files, true),
            std::vector<std::string>{});
  EXPECT_FALSE(folder.Has("书籍\\甲\\一.txt"));
  EXPECT_TRUE(folder.Has("配置\\情节\\一情节.txt"));

  // The first call deleted the chapter, so it is put back for the second, which may take the plot
  // and notes too.
  folder.Write("书籍\\甲\\一.txt", "字");
  EXPECT_TRUE(DeleteSourceFiles({"一", files.Chapter("甲", "一"), false}, files, false).empty());
  EXPECT_FALSE(folder.Has("配置\\情节\\一情节.txt"));
  EXPECT_FALSE(folder.Has("配置\\便签\\一便签.txt"));
  EXPECT_TRUE(folder.Has("书籍\\甲\\二.txt"));
}

TEST_F(DeletingSources, ABookTakesOnlyItsOwnFolder) {
  EXPECT_TRUE(DeleteSourceFiles({"甲", files.Book("甲"), true}, files, false).empty());
  EXPECT_FALSE(folder.Has("书籍\\甲"));
  EXPECT_TRUE(folder.Has("书籍\\乙\\x.txt"));
  // Deleting a book leaves the plot files of its chapters where they are.
  EXPECT_TRUE(folder.Has("配置\\情节\\一情节.txt"));

  // Named to look like another kind of item, a book is still a book.
  folder.Write("书籍\\乙^\\y.txt", "字");
  // If the caret were read as the mark of an imported folder, book 乙 would be deleted in place of
  // 乙^.
  EXPECT_TRUE(DeleteSourceFiles({"乙^", files.Book("乙^"), true}, files, false).empty());
  EXPECT_TRUE(folder.Has("书籍\\乙\\x.txt"));
  EXPECT_FALSE(folder.Has("书籍\\乙^"));
}

TEST_F(DeletingSources, NeverTheLibraryTheSettingsTheProgramOrARoot) {
  folder.Write("配置\\人物配置.ini", "卡");
  // Some of these reach a protected folder by a detour: the book named ".." is 书籍\.., which is the
  // program's folder. The last one is a relative path, whose meaning would depend on the current
  // folder.
  const LibraryItem cases[] = {
      {"配置", files.SettingsFolder() + "^", true},
      {"情节", files.InSettings("情节") + "^", true},
      {"..", files.Book(".."), true},
      {"书籍", files.Library() + "^", true},
      {"x", folder.Path() + "\\书籍\\..^", true},
      {"x", folder.Path() + "^", true},
      {"C:", "C:\\^", true},
      {"x", "书籍\\乙^", true},
  };
  for (const LibraryItem& item : cases) {
    EXPECT_FALSE(DeleteSourceFiles(item, files, false).empty()) << item.storedPath;
  }
  // An item without a path has nothing to delete, which counts as no failure.
  EXPECT_TRUE(DeleteSourceFiles({"空", "", false}, files, false).empty());
  EXPECT_TRUE(folder.Has("书籍\\甲\\一.txt"));
  EXPECT_TRUE(folder.Has("书籍\\乙\\x.txt"));
  EXPECT_TRUE(folder.Has("配置\\情节\\一情节.txt"));
  EXPECT_TRUE(folder.Has("配置\\人物配置.ini"));
}

TEST_F(DeletingSources, AnImportedFolderGoesWithItsFiles) {
  test::ScratchFolder elsewhere;
  elsewhere.Write("稿\\一.txt", "字");
  EXPECT_TRUE(DeleteSourceFiles({"稿", elsewhere.PathOf("稿") + "^", true}, files, false).empty());
  EXPECT_FALSE(elsewhere.Has("稿"));
  // The empty name stands for the scratch folder itself: the imported folder goes, its parent
  // stays.
  EXPECT_TRUE(elsewhere.Has(""));
}

TEST(Explorer, IsHandedTheRealPath) {
  // A doubled backslash inside a path becomes one, but the two that begin a network path stay. A
  // quotation mark would end the quoted argument early, so such a path gives no arguments at all.
  const std::pair<const char*, const char*> cases[] = {
      {R"(D:\稿\誠.txt)", R"(/n,/select,"D:\稿\誠.txt")"},
      {R"(D:\\稿)", R"(/n,/select,"D:\稿")"},
      {R"(\\server\share\稿)", R"(/n,/select,"\\server\share\稿")"},
      {"", ""},
      {R"(D:\"x)", ""},
  };
  for (const auto& [path, arguments] : cases) EXPECT_EQ(ExplorerArguments(path), arguments);
}

}  // namespace
}  // namespace app
