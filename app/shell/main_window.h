// The writing desk's window. Its controls are in main_form.h, the rules it follows in
// app/desk/desk.h, and its handlers in files named for what they handle:
//   main_window.cpp            creation, closing, the tray, the theme, the other windows
//   main_window_tree.cpp       the book tree's menu, drops and search
//   main_window_chapters.cpp   opening, saving and auto-save
//   main_window_editor.cpp     the formatting bar and the character count
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/common/file_messages.h"
#include "app/common/program_files.h"
#include "app/common/skinned_form.h"
#include "app/desk/desk.h"
#include "app/library/book_tree.h"
#include "app/shell/preferences.h"
#include "app/web/update_check.h"

namespace app {

inline constexpr wchar_t kMainWindowClass[] = L"Velorin";

class MainWindow : public SkinnedForm {
 public:
  explicit MainWindow(ProgramFiles files);
  ~MainWindow() override;

 private:
  LRESULT HandleMessage(const platform::Message& message) override;
  struct Controls;

  // The window
  void OnCreated() override;
  bool OnCanClose() override;
  void OnSessionEnding() override;
  void OnDestroying() override;
  void OnSizeChanged() override;
  void OnTrayEvent(platform::TrayEvent event) override;
  void OnMenuShowWindow();
  void OnMenuExit();
  void OnMenuAbout();
  void OnMenuHelp();
  void PopupMainMenu();
  void StartUpdateCheck();
  void Remember(std::initializer_list<Preferences::Change> changes);

  // The theme
  void ApplyStoredTheme();
  void PutOnSkin();
  void OnBackColorChanged();
  void OnBackgroundFilesDropped(const std::string& path);

  // The other windows
  void OnInfoClicked();
  void OnFindClicked();
  void OnLookupClicked();

  // The book tree
  void OnTreeRightButtonUp();
  void OnMenuNewBook();
  void OnMenuNewChapter();
  void OnMenuImport();
  void OnMenuDelete();
  void OnMenuDeleteSource();
  void OnMenuOpenLocation();
  bool OnTreeLabelEditStarting(int index);
  void OnTreeLabelEditDone(int index, const std::optional<std::string>& typed);
  void OnTreeFilesDropped(const std::string& path);
  void OnTreeSearchKeyDown(int key);
  void StartNewItem(int parent);
  bool Confirm(const char* question);

  // Chapters
  void OnTreeDoubleClick();
  void OnAutoSaveStart();
  void OnAutoSaveStop();
  void OnAutoSaveTimer();
  void OpenItem(const LibraryItem& item);
  void SaveAll();
  void OnSaveHotKey();
  Unsaved WriteAll();
  ChapterTexts EditorTexts() const;
  void ReportUnsaved(const Paths& paths, SaveCause cause = SaveCause::Writer);
  // Saves; false when the writer would rather stay than lose what could not be saved.
  bool SaveBeforeLeaving(Leaving leaving);
  // True when nothing is lost, or when the writer agrees to lose it.
  bool MayLose(const Paths& unsaved);

  // The editors
  void LoadEditorSettings();
  void OfferHelp();
  void OnFontComboChanged();
  void OnSizeComboChanged();
  void OnSizeComboTextEdited();
  void OnAlignComboChanged();
  void OnCaseComboChanged();
  void OnBoldToggle();
  void OnItalicToggle();
  void OnFontColorChanged();
  void ApplyFace();
  void ApplySize();
  void ApplyAlignment();
  void TellAlignmentKept();
  void ApplyLetterCase();
  void OnEditorChanged();
  void OnEditorDoubleClick();
  void OnClearClicked();
  void OnEditorFull(platform::EditBox::LimitNews news);
  void ShowCurrentCount();

  const ProgramFiles files_;
  const Preferences preferences_;
  const std::unique_ptr<Controls> form_;
  BookTree bookTree_;
  Desk desk_;
  UpdateCheck updateCheck_;

  platform::Bounds initialBounds_;
  bool creatingItem_ = false;
};

}  // namespace app
