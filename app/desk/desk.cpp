/*
 * Keeps the open chapter and decides what follows from switching, saving, leaving and counting,
 * while the messages themselves are left to the caller. A failed save is tracked by two flags:
 * Telling sets both for as long as a message is up, ShouldTell reads them, and Saved clears
 * failureTold_ once nothing is left unsaved.
 */
#include "app/desk/desk.h"

#include <exception>
#include <utility>

#include "app/editor/character_count.h"
#include "platform/files.h"
#include "platform/text.h"

namespace app {
namespace {

constexpr int kTicksPerAutoSave = 5;

bool ShowWhole(Editors& editors, const ChapterTextViews& texts) {
  try {
    return editors.Show(texts);
  } catch (const std::exception&) {  // memory, which is what the next chapter may need more of
    return false;
  }
}

}  // namespace

Switched Desk::Switch(OpenChapter chapter, Editors& editors) {
  // Must be read before the first attempt, which can overwrite the editors. It is what gets put
  // back if the new chapter does not fit.
  const ChapterTexts before = chapter_ ? editors.Texts() : ChapterTexts{};
  if (ShowWhole(editors, {chapter.text.Text(), chapter.plot.Text(), chapter.note.Text()})) {
    chapter_ = std::move(chapter);
    return Switched::Opened;
  }
  if (ShowWhole(editors, {before.text, before.plot, before.note})) return Switched::Refused;
  // Neither chapter could be shown, so none may count as open, or WriteTexts would save the wrong
  // contents over its files.
  chapter_.reset();
  return Switched::Closed;
}

Paths Unsaved::All() const {
  Paths all = texts;
  all.insert(all.end(), trees.begin(), trees.end());
  return all;
}

Paths Desk::WriteTexts(const ChapterTexts& onScreen) {
  Paths unwritten;
  if (!chapter_) return unwritten;
  const auto save = [&](TextFile& file, const std::string& text) {
    // A failure does not stop the remaining files from being saved.
    if (!file.Save(text)) unwritten.push_back(file.Path());
  };
  save(chapter_->text, onScreen.text);
  save(chapter_->plot, onScreen.plot);
  save(chapter_->note, onScreen.note);
  return unwritten;
}

// The tree files fail without their folder, which the writer may have deleted.
void Desk::PrepareForTrees() const { (void)platform::CreateFolderChain(files_.SettingsFolder()); }

void Desk::Saved(const Unsaved& unsaved) {
  if (unsaved.IsEmpty()) failureTold_ = false;
}

bool Desk::ShouldTell(const Paths& unsaved, SaveCause cause) const {
  if (unsaved.empty() || failureOnScreen_) return false;
  // A save the writer asked for tells of its failure each time, the others only until one has been
  // told.
  return cause == SaveCause::Writer || !failureTold_;
}

LeavingCheck Desk::BeforeLeaving(const Unsaved& unsaved, Leaving leaving) {
  if (leaving == Leaving::Program) return {unsaved.All(), {}};
  // Unsaved texts come first. The trees are reported only when the texts are all stored.
  if (!unsaved.texts.empty()) return {unsaved.texts, {}};
  return {{}, unsaved.trees};
}

Desk::Telling::Telling(Desk& desk)
    : desk_(desk), wasOnScreen_(std::exchange(desk.failureOnScreen_, true)) {
  desk_.failureTold_ = true;
}

// Puts back the earlier value instead of false, so an inner Telling does not end an outer one.
Desk::Telling::~Telling() { desk_.failureOnScreen_ = wasOnScreen_; }

void Desk::StartAutoSave() { countdown_ = kTicksPerAutoSave; }

AutoSaveTick Desk::Tick() {
  // From 5, four ticks show 4, 3, 2 and 1, and the fifth asks for the save.
  if (--countdown_ > 0) return {"还有" + std::to_string(countdown_) + "秒保存", false};
  countdown_ = kTicksPerAutoSave;
  return {std::nullopt, true};  // the label keeps 1 until the next tick shows 4
}

TargetCheck Desk::Counted(int count, std::string_view target) {
  count_ = count;
  if (target.empty()) return {};
  std::string remaining = RemainingText(target, count);
  // Marked before the message is shown: a change made while it is up must not show another.
  const bool due = platform::Contains(remaining, "-") && !std::exchange(targetReachedTold_, true);
  return {std::move(remaining), due};
}

std::string Desk::CountText() const {
  return "当前字数： " + std::to_string(count_) + " 字(不包括符号)";
}

}  // namespace app
