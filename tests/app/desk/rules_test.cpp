#include <new>

#include <gtest/gtest.h>

#include "app/desk/desk.h"
#include "platform/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/writer_chapter.h"

namespace app {
namespace {

// Editors that hold what they are shown, but for the shows that are made to fail: those leave the
// plot taken and the rest as it was, as an editor short of memory halfway would, or throw.
class FakeEditors : public Editors {
 public:
  enum class Failure { None, Short, Throws };

  ChapterTexts Texts() const override { return held; }
  bool Show(const ChapterTextViews& texts) override {
    const Failure failure = failures.empty() ? Failure::None : failures.front();
    if (!failures.empty()) failures.erase(failures.begin());
    held.plot = texts.plot;
    if (failure == Failure::Throws) throw std::bad_alloc();
    if (failure == Failure::Short) return false;
    held = {std::string(texts.text), std::string(texts.plot), std::string(texts.note)};
    return true;
  }

  ChapterTexts held;
  std::vector<Failure> failures;
};

std::optional<OpenChapter> OpenAt(const ProgramFiles& files, const std::string& chapter) {
  Paths unreadable;
  Paths tooLarge;
  return OpenChapter::Open({chapter, files.Chapter("卷", chapter), false}, files, unreadable,
                           tooLarge);
}

// The chapter, its plot and another chapter, many lines long as a writer's are.
const std::string& Chapter() { return test::WriterChapter(); }
std::string Plot() { return test::WriterLines(1, 40); }
std::string NextChapter() { return test::WriterLines(150, 120); }

class DeskSaving : public testing::Test {
 protected:
  DeskSaving() {
    folder.Write("书籍\\卷\\章.txt", Chapter());
    folder.Write("配置\\情节\\章情节.txt", Plot());
    std::optional<OpenChapter> chapter = OpenAt(files, "章");
    EXPECT_TRUE(chapter);
    if (chapter) {
      EXPECT_EQ(desk.Switch(std::move(*chapter), editors), Switched::Opened);
    }
  }

  // Saves with the trees answering `treeFailures`, and notes when they were asked.
  Unsaved Save(const ChapterTexts& texts, const Paths& treeFailures = {}) {
    treesSaved = false;
    return desk.Save(texts, [&] {
      treesSaved = true;
      settingsFolderBeforeTrees = folder.Has("配置");
      return treeFailures;
    });
  }

  test::ScratchFolder folder;
  ProgramFiles files{folder.Path()};
  Desk desk{files};
  FakeEditors editors;
  bool treesSaved = false;
  bool settingsFolderBeforeTrees = false;
};

TEST_F(DeskSaving, WritesWhatChangedAndBringsBackWhatWentMissing) {
  const ChapterTexts same{Chapter(), Plot(), ""};
  EXPECT_TRUE(Save(same).IsEmpty());
  EXPECT_TRUE(treesSaved);
  EXPECT_TRUE(folder.Read("书籍\\卷\\章.txt") == Chapter());
  EXPECT_TRUE(folder.Has("配置\\便签\\章便签.txt"));

  // A change well inside each, which leaves its length as it was: 【020】 becomes 【改0】.
  const auto changed = [](std::string text, int line) {
    return text.replace(text.find(test::MarkerOfLine(line)) + 2, 2, "改");
  };
  const ChapterTexts edited{changed(Chapter(), 150), changed(Plot(), 20),
                            test::WriterLines(60, 30)};
  EXPECT_TRUE(Save(edited).IsEmpty());
  EXPECT_TRUE(folder.Read("书籍\\卷\\章.txt") == edited.text);
  EXPECT_TRUE(folder.Read("配置\\情节\\章情节.txt") == edited.plot);
  EXPECT_TRUE(folder.Read("配置\\便签\\章便签.txt") == edited.note);

  // The writer deletes the settings folder from outside: the trees find theirs made again.
  ASSERT_TRUE(platform::RemoveFolderTree(folder.PathOf("配置")));
  EXPECT_TRUE(Save(edited).IsEmpty());
  EXPECT_TRUE(settingsFolderBeforeTrees);
  EXPECT_TRUE(folder.Read("配置\\情节\\章情节.txt") == edited.plot);
}

TEST_F(DeskSaving, GivesWhatCouldNotBeWrittenInTheOrderOfTheEditors) {
  const auto textLock = folder.Lock("书籍\\卷\\章.txt");
  const auto plotLock = folder.Lock("配置\\情节\\章情节.txt");
  const Unsaved unsaved = Save({"新文", "新纲", ""}, {"a1.ini"});
  EXPECT_EQ(unsaved.texts, (Paths{files.Chapter("卷", "章"), files.Plot("章")}));
  EXPECT_EQ(unsaved.trees, Paths{"a1.ini"});
  EXPECT_EQ(unsaved.All(), (Paths{files.Chapter("卷", "章"), files.Plot("章"), "a1.ini"}));
  EXPECT_TRUE(treesSaved);  // a failed text stops nothing that follows it
}

// Whatever step of filling the editors fails, a save writes each text into its own chapter's file.
TEST_F(DeskSaving, TakesAnotherChapterOnlyOnceTheEditorsHoldAllOfIt) {
  using Failure = FakeEditors::Failure;
  folder.Write("配置\\情节\\下情节.txt", "下纲");
  const struct {
    const char* name;
    std::vector<Failure> failures;
    Switched switched;
    std::string chapterFile;  // where the editors' text goes at the next save
  } cases[] = {
      {"all of it", {}, Switched::Opened, "书籍\\卷\\下.txt"},
      {"held short", {Failure::Short}, Switched::Refused, "书籍\\卷\\章.txt"},
      {"thrown", {Failure::Throws}, Switched::Refused, "书籍\\卷\\章.txt"},
      {"not even the old one", {Failure::Short, Failure::Throws}, Switched::Closed, ""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    folder.Write("书籍\\卷\\章.txt", Chapter());
    folder.Write("书籍\\卷\\下.txt", NextChapter());
    std::optional<OpenChapter> now = OpenAt(files, "章");
    ASSERT_TRUE(now);
    ASSERT_EQ(desk.Switch(std::move(*now), editors), Switched::Opened);
    editors.held.text = Chapter() + "改";  // typed, and not saved yet

    std::optional<OpenChapter> next = OpenAt(files, "下");
    ASSERT_TRUE(next);
    editors.failures = each.failures;
    EXPECT_EQ(desk.Switch(std::move(*next), editors), each.switched);
    EXPECT_EQ(desk.HasChapter(), !each.chapterFile.empty());
    const ChapterTexts shown = editors.held;
    if (each.switched == Switched::Opened) {
      EXPECT_TRUE(shown.text == NextChapter());
    } else if (each.switched == Switched::Refused) {
      EXPECT_TRUE(shown.text == Chapter() + "改");
      EXPECT_TRUE(shown.plot == Plot());
    }

    editors.held.text += "又";
    EXPECT_TRUE(Save(editors.held).IsEmpty());
    EXPECT_TRUE(folder.Read("书籍\\卷\\章.txt") ==
                (each.chapterFile == "书籍\\卷\\章.txt" ? Chapter() + "改又" : Chapter()));
    EXPECT_TRUE(folder.Read("书籍\\卷\\下.txt") ==
                (each.chapterFile == "书籍\\卷\\下.txt" ? NextChapter() + "又" : NextChapter()));
  }
}

TEST(DeskWithoutChapter, SavesOnlyTheTrees) {
  test::ScratchFolder folder;
  Desk desk{ProgramFiles{folder.Path()}};
  bool settingsFolderBeforeTrees = false;
  const Unsaved unsaved = desk.Save({"字", "", ""}, [&] {
    settingsFolderBeforeTrees = folder.Has("配置");
    return Paths{};
  });
  EXPECT_TRUE(unsaved.IsEmpty());
  EXPECT_TRUE(settingsFolderBeforeTrees);
  EXPECT_FALSE(folder.Has("配置\\情节"));
}

// A failure is told at every save the writer asks for, but the timer tells it only once until a
// save has worked; while one box is up, no save tells anything.
TEST(DeskTelling, FollowsWhoSavedAndWhatIsOnTheScreen) {
  enum class Step { SaveWorks, TreeFails, BoxUp, BoxDown };
  struct Case {
    const char* what;
    std::vector<Step> before;
    SaveCause cause;
    bool tells;
  };
  using enum Step;
  const Case cases[] = {
      {"the first failure of the timer", {}, SaveCause::Timer, true},
      {"the first failure of the writer's save", {}, SaveCause::Writer, true},
      {"the timer after a failure was told", {BoxUp, BoxDown}, SaveCause::Timer, false},
      {"the writer after a failure was told", {BoxUp, BoxDown}, SaveCause::Writer, true},
      {"the timer after a save worked", {BoxUp, BoxDown, SaveWorks}, SaveCause::Timer, true},
      {"the timer after a save that wrote the texts only",
       {BoxUp, BoxDown, TreeFails},
       SaveCause::Timer,
       false},
      {"the timer while the box is up", {BoxUp}, SaveCause::Timer, false},
      {"the hot key while the box is up", {BoxUp}, SaveCause::Writer, false},
      {"a box inside another", {BoxUp, BoxUp, BoxDown}, SaveCause::Writer, false},
      {"both boxes gone", {BoxUp, BoxUp, BoxDown, BoxDown}, SaveCause::Writer, true},
  };
  for (const Case& c : cases) {
    test::ScratchFolder folder;
    Desk desk{ProgramFiles{folder.Path()}};
    std::vector<std::unique_ptr<Desk::Telling>> boxes;
    for (const Step step : c.before) {
      if (step == SaveWorks) (void)desk.Save({}, [] { return Paths{}; });
      if (step == TreeFails) (void)desk.Save({}, [] { return Paths{"a1.ini"}; });
      if (step == BoxUp) boxes.push_back(std::make_unique<Desk::Telling>(desk));
      if (step == BoxDown) boxes.pop_back();
    }
    EXPECT_EQ(desk.ShouldTell({"章.txt"}, c.cause), c.tells) << c.what;
    EXPECT_FALSE(desk.ShouldTell({}, c.cause)) << c.what << ": nothing to tell";
  }
}

// Going to another chapter asks about the texts that would go and only tells of the trees, which
// stay in the window; leaving the program asks about everything.
TEST(DeskLeaving, AsksAboutWhatGoingOnLoses) {
  struct Case {
    const char* what;
    Unsaved unsaved;
    Leaving leaving;
    Paths ask;
    Paths tell;
  };
  const Paths text = {"章.txt"};
  const Paths tree = {"a1.ini"};
  const Paths both = {"章.txt", "a1.ini"};
  const Case cases[] = {
      {"to a chapter, all saved", {}, Leaving::Chapter, {}, {}},
      {"to a chapter, a text unsaved", {text, {}}, Leaving::Chapter, text, {}},
      {"to a chapter, a tree unsaved", {{}, tree}, Leaving::Chapter, {}, tree},
      {"to a chapter, both unsaved: one box", {text, tree}, Leaving::Chapter, text, {}},
      {"out, all saved", {}, Leaving::Program, {}, {}},
      {"out, a text unsaved", {text, {}}, Leaving::Program, text, {}},
      {"out, a tree unsaved", {{}, tree}, Leaving::Program, tree, {}},
      {"out, both unsaved", {text, tree}, Leaving::Program, both, {}},
  };
  for (const Case& c : cases) {
    const LeavingCheck check = Desk::BeforeLeaving(c.unsaved, c.leaving);
    EXPECT_EQ(check.ask, c.ask) << c.what;
    EXPECT_EQ(check.tell, c.tell) << c.what;
  }
}

TEST(DeskAutoSave, CountsDownFourToOneAndSavesAtEveryFifthTick) {
  test::ScratchFolder folder;
  Desk desk{ProgramFiles{folder.Path()}};
  desk.StartAutoSave();
  std::vector<std::string> shown;
  for (int tick = 0; tick < 11; ++tick) {
    const AutoSaveTick step = desk.Tick();
    EXPECT_EQ(step.save, !step.label) << tick;
    shown.push_back(step.label.value_or("save"));
  }
  const std::vector<std::string> expected = {
      "还有4秒保存", "还有3秒保存", "还有2秒保存", "还有1秒保存", "save",       "还有4秒保存",
      "还有3秒保存", "还有2秒保存", "还有1秒保存", "save",        "还有4秒保存"};
  EXPECT_EQ(shown, expected);

  // Starting again while it runs only begins the count anew.
  (void)desk.Tick();
  desk.StartAutoSave();
  EXPECT_EQ(desk.Tick().label, "还有4秒保存");
}

TEST(DeskTarget, ShowsWhatIsLeftAndTellsToRestOnceInARun) {
  struct Case {
    const char* what;
    int count;
    const char* target;
    std::optional<std::string> remaining;
    bool messageDue;
  };
  const Case cases[] = {
      {"no target: the box keeps what it shows", 10, "", std::nullopt, false},
      {"the target reached", 10, "10", "还差0字", false},
      {"one short", 9, "10", "还差1字", false},
      {"one past", 11, "10", "还差-1字", true},
      {"past again, told already", 12, "10", "还差-2字", false},
      {"another target", 0, "20", "还差20字", false},
      {"past it again, whatever the target", 11, "10", "还差-1字", false},
  };
  test::ScratchFolder folder;
  Desk desk{ProgramFiles{folder.Path()}};
  for (const Case& c : cases) {
    const TargetCheck check = desk.Counted(c.count, c.target);
    EXPECT_EQ(check.remaining, c.remaining) << c.what;
    EXPECT_EQ(check.messageDue, c.messageDue) << c.what;
    EXPECT_EQ(desk.Count(), c.count);
  }
  EXPECT_EQ(desk.CountText(), "当前字数： 11 字(不包括符号)");

  Desk fresh{ProgramFiles{folder.Path()}};
  const TargetCheck letters = fresh.Counted(1, "abc");  // no number reads as 0
  EXPECT_EQ(letters.remaining, "还差-1字");
  EXPECT_TRUE(letters.messageDue);
}

}  // namespace
}  // namespace app
