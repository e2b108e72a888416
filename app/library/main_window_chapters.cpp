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
constexpr int kTicksPerAutoSave = 5;
// A held key repeats some 30 times a second, as three messages each: seconds of typing, and yet a
// bound that keeps the save from waiting on keys for ever.
constexpr int kKeysBeforeSave = 1000;

}  // namespace

void MainWindow::OnTreeDoubleClick() {
  const int index = form_->树型框1.SelectedIndex();
  const LibraryItem item = bookTree_.At(index);
  if (item.GetKind() == LibraryItem::Kind::Text) OpenItem(item);
  (void)preferences_.Store({{kTreePosition, index}});  // not worth a message at every chapter
}

void MainWindow::OpenItem(const LibraryItem& item) {
  // The tree stays in the window whether or not it was saved; the texts do not.
  const Unsaved unsaved = WriteAll();
  if (!MayLose(unsaved.texts)) return;
  if (unsaved.texts.empty()) ReportUnsaved(unsaved.trees);
  if (!IsLoaded()) return;

  Paths unreadable;
  std::optional<OpenChapter> opened = OpenChapter::Open(item, files_, unreadable);
  if (!opened) return TellNotRead(Handle(), unreadable);

  chapter_ = std::move(opened);
  SetText(form_->透明标签更新.Text() + "   " + item.storedPath);
  for (platform::EditBox* editor : form_->Editors()) editor->SetEnabled(true);
  form_->编辑框单张大纲.SetText(chapter_->plot.Text());
  form_->编辑框便签.SetText(chapter_->note.Text());
  form_->编辑框文本.SetText(chapter_->text.Text());  // last: its count can bring up a message box
}

void MainWindow::SaveAll() { ReportUnsaved(WriteAll().All()); }

// The system posts the hot key, and a thread takes posted messages before the keys that were typed
// ahead of it: without this, the last of them would miss the save.
void MainWindow::OnSaveHotKey() {
  platform::DispatchQueuedKeys(kKeysBeforeSave);
  SaveAll();
}

MainWindow::Unsaved MainWindow::WriteAll() {
  // The editors of a window that has gone read as empty.
  if (!IsLoaded()) return {};

  Unsaved unsaved;
  const auto save = [&](TextFile& file, const platform::EditBox& editor) {
    if (!file.Save(platform::EditTextOf(editor.Handle()))) unsaved.texts.push_back(file.Path());
  };
  if (chapter_) {
    save(chapter_->text, form_->编辑框文本);
    save(chapter_->plot, form_->编辑框单张大纲);
    save(chapter_->note, form_->编辑框便签);
  }
  (void)platform::CreateFolderChain(files_.SettingsFolder());  // or the tree files fail next
  unsaved.trees = bookTree_.Save();
  if (unsaved.All().empty()) saveFailureTold_ = false;
  return unsaved;
}

Paths MainWindow::Unsaved::All() const {
  Paths all = texts;
  all.insert(all.end(), trees.begin(), trees.end());
  return all;
}

void MainWindow::ReportUnsaved(const Paths& paths) {
  if (paths.empty() || saveFailureOnScreen_) return;
  saveFailureTold_ = saveFailureOnScreen_ = true;
  TellNotSaved(Handle(), paths);
  saveFailureOnScreen_ = false;
}

bool MainWindow::MayLose(const Paths& unsaved) {
  if (unsaved.empty()) return true;
  const bool wasOnScreen = std::exchange(saveFailureOnScreen_, true);
  saveFailureTold_ = true;
  const bool agreed = AskToGoOnUnsaved(Handle(), unsaved);
  saveFailureOnScreen_ = wasOnScreen;
  return agreed;
}

void MainWindow::OnAutoSaveStart() {
  form_->时钟保存.SetInterval(kAutoSaveTickMs);
  autoSaveCountdown_ = kTicksPerAutoSave;
}

void MainWindow::OnAutoSaveStop() { form_->时钟保存.SetInterval(0); }

void MainWindow::OnAutoSaveTimer() {
  if (--autoSaveCountdown_ > 0) {
    form_->透明标签8.SetText("还有" + std::to_string(autoSaveCountdown_) + "秒保存");
    return;
  }
  autoSaveCountdown_ = kTicksPerAutoSave;
  const Paths unsaved = WriteAll().All();
  if (!saveFailureTold_) ReportUnsaved(unsaved);
}

}  // namespace app
