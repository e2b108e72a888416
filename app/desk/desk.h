// The writing desk's rules, apart from its window: the chapter that is open with its three files,
// what a save writes and what it tells or asks when it fails, the auto-save countdown, and the
// count against the daily target. It takes and gives plain values; the main window reads and
// writes its controls and asks the desk what to do.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/program_files.h"
#include "app/library/open_chapter.h"

namespace app {

// What the three editors hold, as GBK text.
struct ChapterTexts {
  std::string text;
  std::string plot;
  std::string note;
};

// The same, looked at where it lies.
struct ChapterTextViews {
  std::string_view text;
  std::string_view plot;
  std::string_view note;
};

// The three editors, as the desk needs them to go to another chapter.
class Editors {
 public:
  virtual ~Editors() = default;
  virtual ChapterTexts Texts() const = 0;
  // True when all three hold the whole of what they were given. May throw, for want of memory.
  [[nodiscard]] virtual bool Show(const ChapterTextViews& texts) = 0;
};

// How going to another chapter ended.
enum class Switched {
  Opened,   // the editors hold the new chapter, which is now the open one
  Refused,  // they could not hold it, and hold the chapter open before, which stays open
  Closed,   // they could not hold either: no chapter is open, so no save writes what they show
};

// What a save left unwritten, of what the writer had changed.
struct Unsaved {
  Paths texts;
  Paths trees;

  Paths All() const;
  bool IsEmpty() const { return texts.empty() && trees.empty(); }
};

// Who asked for a save. A failure of the writer's own save is told each time; the timer's is told
// once, and again only after a save has worked.
enum class SaveCause { Writer, Timer };

// Where the writer goes after the save that comes first, which decides what its failures cost.
enum class Leaving {
  Chapter,  // to another chapter: the editors' texts go, the trees stay in the window
  Program,  // closing the window or the tray's 退出: everything goes
};

// What the writer hears of a save's failures before going on: what going on would lose, asked
// about, or else what stays for the next save, only told. One box at most.
struct LeavingCheck {
  Paths ask;
  Paths tell;
};

// What one tick of the auto-save timer does: show the seconds left, or save.
struct AutoSaveTick {
  std::optional<std::string> label;
  bool save = false;
};

// What a new count shows beside the daily target, and whether the writer is to be told to rest.
struct TargetCheck {
  std::optional<std::string> remaining;  // absent while no target is set: the box keeps its text
  bool messageDue = false;
};

class Desk {
 public:
  explicit Desk(ProgramFiles files) : files_(std::move(files)) {}

  // The chapter
  bool HasChapter() const { return chapter_.has_value(); }
  const OpenChapter& Chapter() const { return *chapter_; }
  // Gives the editors the chapter's texts, and takes the chapter only once they hold all of them:
  // a save never writes one chapter's texts into another's files.
  Switched Switch(OpenChapter chapter, Editors& editors);

  // Writes each text of the open chapter that differs from its file (or whose file has gone),
  // makes the settings folder, and then lets `saveTrees` write both trees. Gives what could not
  // be written; a save that wrote everything lets the next failure be told again.
  template <typename SaveTrees>
  Unsaved Save(const ChapterTexts& onScreen, SaveTrees saveTrees) {
    Unsaved unsaved{WriteTexts(onScreen), {}};
    PrepareForTrees();
    unsaved.trees = saveTrees();
    Saved(unsaved);
    return unsaved;
  }

  // Whether to tell the writer now that `unsaved` could not be written.
  bool ShouldTell(const Paths& unsaved, SaveCause cause) const;

  // The window's own end and the end of the Windows session ask nothing: nothing could be kept.
  static LeavingCheck BeforeLeaving(const Unsaved& unsaved, Leaving leaving);

  // Lives while a failure is told or a question about one is on the screen. Meanwhile a save
  // made by the timer or the hot key tells nothing, so boxes never stack.
  class [[nodiscard]] Telling {
   public:
    explicit Telling(Desk& desk);
    ~Telling();
    Telling(const Telling&) = delete;
    Telling& operator=(const Telling&) = delete;

   private:
    Desk& desk_;
    bool wasOnScreen_;
  };

  // Auto-save: a save every fifth tick, with 4, 3, 2 and 1 shown between; never 5 or 0.
  void StartAutoSave();
  AutoSaveTick Tick();

  // The count of the chapter editor against the daily target as the writer typed it. The
  // message is due once in a run, the first time the count goes past the target.
  TargetCheck Counted(int count, std::string_view target);
  int Count() const { return count_; }
  std::string CountText() const;

 private:
  Paths WriteTexts(const ChapterTexts& onScreen);
  void PrepareForTrees() const;
  void Saved(const Unsaved& unsaved);

  const ProgramFiles files_;
  std::optional<OpenChapter> chapter_;

  bool failureTold_ = false;
  bool failureOnScreen_ = false;

  int countdown_ = 0;

  int count_ = 0;
  bool targetReachedTold_ = false;
};

}  // namespace app
