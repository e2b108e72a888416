// The main window's formatting bar and character count.
#include <new>

#include "app/common/file_messages.h"
#include "app/editor/character_count.h"
#include "app/editor/fonts.h"
#include "app/shell/main_form.h"
#include "app/shell/memory_trim.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "platform/window.h"
#include "skin/core/message_box.h"
#include "skin/windows/window_skin.h"

namespace app {
namespace {

using platform::EditBox;
using platform::PicBox;

// Posted to the main window when the chapter could not take a new alignment.
constexpr UINT kAlignmentKeptMessage = WM_APP + 7;

// The system may list the same font under its Chinese or its English name, so both are tried. With
// "宋体" absent and "SimSun" at 40 the result is 40; with neither it is the fixed index 127.
int DefaultFaceIndex(const platform::ComboBox& faces) {
  constexpr int kWithoutSongTi = 127;
  for (const char* songTi : {"宋体", "SimSun"}) {
    if (const int index = faces.IndexOf(songTi); index >= 0) return index;
  }
  return kWithoutSongTi;
}

// The picture's name is built from the tool and its state: "bold" with on set gives "bold_on" and
// a line border, otherwise "bold_off" and none.
void ShowTool(PicBox& tool, const std::string& name, bool on) {
  tool.SetPicture(platform::BuiltInPicture((name + (on ? "_on" : "_off")).c_str()));
  tool.SetBorder(on ? PicBox::Border::Line : PicBox::Border::None);
}

// Each editor's own font is read, changed in one field and set again, so a new size leaves bold
// and colourless fields such as the face as they were. Value is deduced from both the field and
// the value, so their types must match exactly or the call does not compile.
template <typename Value>
void ChangeFont(const std::array<EditBox*, 3>& editors, Value platform::Font::*field,
                const Value& value) {
  for (EditBox* editor : editors) {
    platform::Font font = editor->GetFont();
    font.*field = value;
    editor->SetFont(font);
  }
}

}  // namespace

// Expects the font list to be filled. The combos are set first, because the Apply methods read
// their choice from them.
void MainWindow::LoadEditorSettings() {
  const int face = preferences_.Get(kFontFace);
  // A negative index means that no font has been stored.
  form_->组合框字体.Select(face >= 0 ? face : DefaultFaceIndex(form_->组合框字体));
  form_->组合框字体大小.Select(preferences_.Get(kFontSize));
  form_->组合框对齐.Select(preferences_.Get(kAlignment));
  form_->组合框大小写.Select(preferences_.Get(kLetterCase));
  ApplyFace();
  ApplySize();
  ApplyLetterCase();
  // If the alignment cannot be set, the combo is put back to the one in force, so the Store below
  // records what the editor really has.
  ApplyAlignment();
  form_->树型框1.Focus();
  // Only selects the item last double-clicked; its chapter is not opened.
  form_->树型框1.Select(preferences_.Get(kTreePosition));

  if (!preferences_.WasReadable())
    return;  // these are only defaults, and must not replace the file's
  if (preferences_.Get(kHasRunBefore) == 0) OfferHelp();
  // The help offer is a message box, and the window can be closed while it runs; its combos must
  // not be read after that.
  if (!IsLoaded()) return;
  // The writer has chosen nothing yet, so a failure is not worth a message.
  (void)preferences_.Store({{kFontFace, form_->组合框字体.SelectedIndex()},
                            {kFontSize, form_->组合框字体大小.SelectedIndex()},
                            {kAlignment, form_->组合框对齐.SelectedIndex()},
                            {kLetterCase, form_->组合框大小写.SelectedIndex()},
                            {kHasRunBefore, 1}});
}

// Either answer leads on to storing kHasRunBefore, so a refusal is not asked about again at the
// next start.
void MainWindow::OfferHelp() {
  const platform::Answer answer = skin::ShowSkinnedMessageBox(
      Handle(), "第一次启动是否打开帮助？\r\nESC键即可关闭", MB_OKCANCEL, "提示");
  if (answer == platform::Answer::Ok) OnMenuHelp();
}

void MainWindow::ApplyFace() {
  ChangeFont(form_->Editors(), &platform::Font::face, form_->组合框字体.Text());
}

void MainWindow::ApplySize() {
  // Goes through FontSizeInPoints because the list is not read as plain numbers, unlike what is
  // typed into the box.
  ChangeFont(form_->Editors(), &platform::Font::points,
             FontSizeInPoints(form_->组合框字体大小.Text()));
}

// The two lists are in the order of the enumerations.
void MainWindow::ApplyAlignment() {
  EditBox& chapter = form_->编辑框文本;
  platform::ComboBox& choice = form_->组合框对齐;
  try {
    // False means that there is nothing more to do. After a true result the edit needs its skin
    // and text colour again, which the lines at the end give it.
    if (!chapter.SetAlignment(static_cast<EditBox::Alignment>(choice.SelectedIndex()))) return;
  } catch (const std::bad_alloc&) {
    // The chapter keeps the alignment it has, and the combo says so. The writer is told every time
    // this is tried, not once a run as a failure is, and once the combo's choice is over.
    choice.Select(static_cast<int>(chapter.GetAlignment()));
    PostMessageW(Handle(), kAlignmentKeptMessage, 0, 0);
    return;
  } catch (...) {
    // Other failures also put the combo back, so it never shows an alignment the chapter lacks,
    // but they are passed on to the caller.
    choice.Select(static_cast<int>(chapter.GetAlignment()));
    throw;
  }
  skin::GlobalWindowSkin().SkinNewEdit(chapter.Handle());
  skin::GlobalWindowSkin().SetControlTextColor(chapter.Handle(), form_->颜色选择器字体颜色.Color());
}

// The app:: is needed: inside the class the bare name finds this member, which hides the free
// function.
void MainWindow::TellAlignmentKept() { app::TellAlignmentKept(Handle()); }

LRESULT MainWindow::HandleMessage(const platform::Message& message) {
  // Posted by ApplyAlignment, so the message box opens from the message loop and not inside the
  // combo's handler. The comma makes the result 0, which marks the message as handled.
  if (message.id == kAlignmentKeptMessage) return TellAlignmentKept(), 0;
  return SkinnedForm::HandleMessage(message);
}

void MainWindow::ApplyLetterCase() {
  form_->编辑框文本.SetLetterCase(
      static_cast<EditBox::LetterCase>(form_->组合框大小写.SelectedIndex()));
}

void MainWindow::OnFontComboChanged() {
  ApplyFace();
  Remember({{kFontFace, form_->组合框字体.SelectedIndex()}});
}

void MainWindow::OnSizeComboChanged() {
  ApplySize();
  Remember({{kFontSize, form_->组合框字体大小.SelectedIndex()}});
}

void MainWindow::OnSizeComboTextEdited() {
  // Changes the editors only: the preference holds an index into the list, and a typed size need
  // not have one.
  ChangeFont(form_->Editors(), &platform::Font::points,
             platform::ParseInteger(form_->组合框字体大小.Text()));
}

void MainWindow::OnAlignComboChanged() {
  ApplyAlignment();
  // Read after ApplyAlignment, which may have put the combo back: if choice 2 fails while the
  // chapter stands at 0, then 0 is stored.
  Remember({{kAlignment, form_->组合框对齐.SelectedIndex()}});
}

void MainWindow::OnCaseComboChanged() {
  ApplyLetterCase();
  Remember({{kLetterCase, form_->组合框大小写.SelectedIndex()}});
}

void MainWindow::OnBoldToggle() {
  // The chapter editor's font is the state that counts. The plot and note take the result of this
  // toggle and are not flipped on their own, so the three end up alike.
  const bool bold = !form_->编辑框文本.GetFont().bold;
  ShowTool(form_->图片框粗, "bold", bold);
  ChangeFont(form_->Editors(), &platform::Font::bold, bold);
  Remember({{kBold, bold}});
}

void MainWindow::OnItalicToggle() {
  // Works like bold, with the chapter's font deciding for all three.
  const bool italic = !form_->编辑框文本.GetFont().italic;
  ShowTool(form_->图片框斜, "italic", italic);
  ChangeFont(form_->Editors(), &platform::Font::italic, italic);
  Remember({{kItalic, italic}});
}

void MainWindow::OnFontColorChanged() {
  for (EditBox* editor : form_->Editors()) {
    // The skin answers for the colours of a see-through edit.
    skin::GlobalWindowSkin().SetControlTextColor(editor->Handle(),
                                                 form_->颜色选择器字体颜色.Color());
    // The colour is given to the skin and not to the control, so a repaint is asked for to make it
    // show.
    editor->Invalidate();
  }
}

void MainWindow::OnEditorChanged() {
  const int count = form_->编辑框文本.ReadText(
      [](std::wstring_view text) { return CountCharacters(text).WithoutSymbols(); });
  // Must come before ShowCurrentCount, whose text is taken from desk_. The target is passed as
  // typed and interpreted there.
  const TargetCheck target = desk_.Counted(count, form_->编辑框预计字数.Text());
  StartMemoryTrimTimer(Handle());
  ShowCurrentCount();
  // Without a value the box keeps what it showed before.
  if (target.remaining) form_->编辑框已有字数.SetText(*target.remaining);
  // Last, because the message box lets other messages in while it is open; by then the count and
  // the remaining number are up to date.
  if (target.messageDue) platform::ShowMessageBox(Handle(), "今日已达标！请注意休息！");
}

void MainWindow::OnEditorFull(EditBox::LimitNews news) { TellEditorFull(Handle(), news); }

void MainWindow::ShowCurrentCount() { form_->标签当前数字.SetText(desk_.CountText()); }

void MainWindow::OnEditorDoubleClick() {
  EditBox& chapter = form_->编辑框文本;
  // Keeps the start of the present selection and moves its end to the end of the chapter: with a
  // start of 120 in a text of size 500, 120 to 500 is selected.
  chapter.Select({chapter.GetSelection().start, chapter.Text().size()});
}

void MainWindow::OnClearClicked() {
  // Replaced as typing would, so that Ctrl+Z brings the chapter back.
  EditBox& chapter = form_->编辑框文本;
  // npos stands for the end of the text, so the whole chapter is selected whatever its length. The
  // plot and the note are left alone.
  chapter.Select({0, std::string::npos});
  (void)chapter.ReplaceSelection("");
}

}  // namespace app
