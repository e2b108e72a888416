// Opening and saving chapters in the main window.
//
// Every save runs on the UI thread, so none can overlap another or meet a half-opened chapter.
// A message box does let the timer and the hot key in: the open chapter and the editors must
// belong together whenever one is shown.
#include "app/shell/main_form.h"
#include "platform/files.h"
#include "platform/ui/message_loop.h"
#include "platform/window.h"

namespace app {
namespace {

constexpr int kAutoSaveTickMs = 1000;
// A held key repeats some 30 times a second, as three messages each: seconds of typing, and yet a
// bound that keeps the save from waiting on keys for ever.
constexpr int kKeysBeforeSave = 1000;

// The chapter, plot and note editors, in the order in which they are filled.
class DeskEditors final : public Editors {
 public:
  DeskEditors(platform::EditBox& text, platform::EditBox& plot, platform::EditBox& note)
      : text_(text), plot_(plot), note_(note) {}

  ChapterTexts Texts() const override {
    return {text_.WholeText(), plot_.WholeText(), note_.WholeText()};
  }
  bool Show(const ChapterTextViews& texts) override {
    return plot_.Hold(texts.plot) && note_.Hold(texts.note) && text_.Hold(texts.text);
  }

 private:
  platform::EditBox& text_;
  platform::EditBox& plot_;
  platform::EditBox& note_;
};

}  // namespace

void MainWindow::OnTreeDoubleClick() {
  const int index = form_->树型框1.SelectedIndex();
  const LibraryItem item = bookTree_.At(index);
  if (item.GetKind() == LibraryItem::Kind::Text) OpenItem(item);
  (void)preferences_.Store({{kTreePosition, index}});  // not worth a message at every chapter
}

void MainWindow::OpenItem(const LibraryItem& item) {
  if (!SaveBeforeLeaving(Leaving::Chapter) || !IsLoaded()) return;

  Paths unreadable;
  Paths tooLarge;
  std::optional<OpenChapter> opened = OpenChapter::Open(item, files_, unreadable, tooLarge);
  if (!opened) {
    TellNotRead(Handle(), unreadable);
    return TellTooLarge(Handle(), tooLarge);
  }

  DeskEditors editors(form_->编辑框文本, form_->编辑框单张大纲, form_->编辑框便签);
  const bool earlier = desk_.HasChapter();
  const Switched switched = desk_.Switch(std::move(*opened), editors);
  if (switched == Switched::Opened) {
    // The editors first: a title that could not be shown must not leave the chapter locked.
    for (platform::EditBox* editor : form_->Editors()) editor->SetEnabled(true);
    SetText(form_->透明标签更新.Text() + "   " + item.storedPath);
    return;
  }
  if (switched == Switched::Closed) {
    for (platform::EditBox* editor : form_->Editors()) {
      editor->SetText("");
      editor->SetEnabled(false);
    }
    SetText(form_->透明标签更新.Text());
  }
  TellNotShown(Handle(), item.storedPath,
               !earlier                        ? EarlierChapter::None
               : switched == Switched::Refused ? EarlierChapter::StaysOpen
                                               : EarlierChapter::Closed);
}

void MainWindow::SaveAll() { ReportUnsaved(WriteAll().All()); }

// The system posts the hot key, and a thread takes posted messages before the keys that were typed
// ahead of it: without this, the last of them would miss the save.
// The keys can close the window, which the hot key's procedure would not live through.
void MainWindow::OnSaveHotKey() {
  const std::shared_ptr<Form> alive = shared_from_this();
  // The hot key's message bears the time of its key press: what was typed later is not in this
  // save.
  platform::DispatchQueuedKeys(Handle(), kKeysBeforeSave, static_cast<DWORD>(GetMessageTime()));
  if (IsLoaded()) SaveAll();
}

Unsaved MainWindow::WriteAll() {
  // The editors of a window that has gone read as empty.
  if (!IsLoaded()) return {};
  return desk_.Save(EditorTexts(), [this] { return bookTree_.Save(); });
}

ChapterTexts MainWindow::EditorTexts() const {
  if (!desk_.HasChapter()) return {};
  return DeskEditors(form_->编辑框文本, form_->编辑框单张大纲, form_->编辑框便签).Texts();
}

void MainWindow::ReportUnsaved(const Paths& paths, SaveCause cause) {
  if (!desk_.ShouldTell(paths, cause)) return;
  const Desk::Telling telling(desk_);
  TellNotSaved(Handle(), paths);
}

bool MainWindow::SaveBeforeLeaving(Leaving leaving) {
  const LeavingCheck check = Desk::BeforeLeaving(WriteAll(), leaving);
  if (!MayLose(check.ask)) return false;
  ReportUnsaved(check.tell);
  return true;
}

bool MainWindow::MayLose(const Paths& unsaved) {
  if (unsaved.empty()) return true;
  const Desk::Telling telling(desk_);
  return AskToGoOnUnsaved(Handle(), unsaved);
}

void MainWindow::OnAutoSaveStart() {
  form_->时钟保存.SetInterval(kAutoSaveTickMs);
  desk_.StartAutoSave();
}

void MainWindow::OnAutoSaveStop() { form_->时钟保存.SetInterval(0); }

void MainWindow::OnAutoSaveTimer() {
  const AutoSaveTick tick = desk_.Tick();
  if (tick.label) form_->透明标签8.SetText(*tick.label);
  if (tick.save) ReportUnsaved(WriteAll().All(), SaveCause::Timer);
}

}  // namespace app
