/*
 * Carries out the find window's buttons on the chapter editor. The find and replace buttons share
 * one path: ActOnEditor gathers the controls into a Search, moves the focus to the editor and runs
 * the action it was given. Finding records its match in lastMatch_, and replacing a single match
 * requires that record to agree with the editor's selection. Replacing all discards the record and
 * puts in the new text as one edit.
 */
#include "app/editor/find_replace_window.h"

#include "app/common/chapter_size.h"
#include "app/common/file_messages.h"
#include "app/editor/find_replace_form.h"
#include "platform/text.h"
#include "skin/windows/window_skin.h"

namespace app {

using platform::Case;

FindReplaceWindow::FindReplaceWindow(platform::EditBox& editor)
    : SkinnedForm({.width = 452,
                   .height = 184,
                   .owner = &editor.OwningForm(),
                   .inTaskbar = false,
                   .alwaysOnTop = true}),
      editor_(editor),
      form_(std::make_unique<Controls>(*this)) {}

// Defined here because the header only declares Controls, and unique_ptr needs the complete type
// to delete it.
FindReplaceWindow::~FindReplaceWindow() = default;

void FindReplaceWindow::OnCreated() {
  constexpr int kTopClearOfEditor = 20;
  skin::GlobalWindowSkin().SkinWindow(Handle());
  skin::GlobalWindowSkin().SkinContainer(form_->分组框1.Handle());
  SetTop(kTopClearOfEditor);
}

void FindReplaceWindow::OnFindTextChanged() {
  for (platform::Button* button : {&form_->按钮2, &form_->按钮3, &form_->按钮1}) {
    button->SetEnabled(true);
  }
}

void FindReplaceWindow::ActOnEditor(void (FindReplaceWindow::*action)(const Search&)) {
  using enum Search::Direction;
  const Search search{.text = form_->编辑框1.Text(),
                      .letterCase = form_->选择框1.IsChecked() ? Case::Exact : Case::Ignore,
                      .direction = form_->单选框2.IsChecked() ? Down : Up};
  editor_.Focus();
  (this->*action)(search);
  Raise();
}

void FindReplaceWindow::FindNextInEditor(const Search& search) {
  if (search.text.empty()) return;
  // A miss leaves lastMatch_ empty, so a replace after it does nothing, while the editor's
  // selection stays as it was.
  lastMatch_ = FindNext(editor_.Text(), editor_.GetSelection(), search);
  if (lastMatch_) Reveal(*lastMatch_);
}

void FindReplaceWindow::ReplaceCurrentMatch(const Search& search) {
  if (!IsCurrentMatch(editor_.Text(), editor_.GetSelection(), lastMatch_, search.text)) return;
  (void)editor_.ReplaceSelection(form_->编辑框2.Text());  // the editor tells when it is full
}

void FindReplaceWindow::ReplaceAllInEditor(const Search& search) {
  // Positions found earlier would mean nothing in the text about to be written.
  lastMatch_.reset();
  const std::string text = editor_.Text();
  const std::optional<std::string> replaced =
      ReplaceAllWithin(text, search, form_->编辑框2.Text(), kLargestChapterBytes);
  if (!replaced) return TellReplacedTooLarge(Handle());
  // With nothing to change, the editor keeps its selection and scroll position.
  if (*replaced == text) return;
  editor_.Select({0, text.size()});
  if (!editor_.ReplaceSelection(*replaced)) return;
  Reveal({});
}

// The editor scrolls only to the end of a selection, and a match can begin on the line above.
void FindReplaceWindow::Reveal(Selection selection) {
  // For a match at 120 of length 4, first the empty selection at 120 is scrolled to, then 120 to
  // 124. The full match comes last, so it is what stays selected.
  for (const Selection part : {Selection{selection.start}, selection}) {
    editor_.Select(part);
    editor_.ScrollToCaret();
  }
}

}  // namespace app
