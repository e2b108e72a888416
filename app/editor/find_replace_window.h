// The small window that searches and replaces in the chapter editor. It changes only the editor's
// text, the way typing does, so a replacement is counted, saved and undone like any other change.
#pragma once

#include <memory>
#include <optional>

#include "app/common/skinned_form.h"
#include "app/editor/search.h"
#include "platform/ui/edit_box.h"

namespace app {

class FindReplaceWindow : public SkinnedForm {
 public:
  // The editor's form owns this window, which therefore goes before the editor does.
  explicit FindReplaceWindow(platform::EditBox& editor);
  ~FindReplaceWindow() override;

 private:
  struct Controls;

  void OnCreated() override;
  void OnFindTextChanged();
  void OnFindNextClicked() { ActOnEditor(&FindReplaceWindow::FindNextInEditor); }
  void OnReplaceClicked() { ActOnEditor(&FindReplaceWindow::ReplaceCurrentMatch); }
  void OnReplaceAllClicked() { ActOnEditor(&FindReplaceWindow::ReplaceAllInEditor); }
  void OnCancelClicked() { Close(); }

  void ActOnEditor(void (FindReplaceWindow::*action)(const Search&));
  void FindNextInEditor(const Search& search);
  void ReplaceCurrentMatch(const Search& search);
  void ReplaceAllInEditor(const Search& search);
  void Reveal(Selection selection);

  // What the last search selected. It outlasts the window.
  static inline std::optional<Selection> lastMatch_;

  platform::EditBox& editor_;
  const std::unique_ptr<Controls> form_;
};

}  // namespace app
