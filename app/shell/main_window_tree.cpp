// The main window's book tree: its menu, new items, drops and the search box.
#include "app/shell/main_form.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "skin/core/message_box.h"

namespace app {
namespace {

constexpr char kPlaceholder[] = "    ";

void TellInvalidName(HWND owner, const std::string& name) {
  platform::ShowMessageBox(owner,
                           "“" + name +
                               "”不能用作文件名。\r\n名称不能为空、以“.”结尾或是 CON 等设备名，\r\n"
                               "也不能含有 \\ / : * ? \" < > |",
                           MB_ICONWARNING);
}

void TellNameTooLong(HWND owner, const std::string& name) {
  platform::ShowMessageBox(owner, "“" + name + "”太长，不能用作文件名。\r\n请换一个短一些的名称。",
                           MB_ICONWARNING);
}

}  // namespace

void MainWindow::OnTreeRightButtonUp() { form_->列表删除.PopUp(); }

void MainWindow::OnMenuNewBook() { StartNewItem(BookTree::kNone); }

void MainWindow::OnMenuNewChapter() {
  const platform::TreeBox& tree = form_->树型框1;
  const int selected = tree.SelectedIndex();
  if (selected == BookTree::kNone) return;
  StartNewItem(tree.Level(selected) == 1 ? selected : tree.ParentIndex(selected));
}

void MainWindow::StartNewItem(int parent) {
  if (creatingItem_) return;
  platform::TreeBox& tree = form_->树型框1;
  const int index = bookTree_.Add(parent, kPlaceholder, "");
  try {
    if (parent == BookTree::kNone) {
      tree.Select(index);
    } else {
      tree.Expand(parent);
    }
    creatingItem_ = true;  // asked for as the edit starts
    if (tree.StartLabelEdit(index)) return;
  } catch (...) {
    // A placeholder left behind would be saved as an item with no file, and the raised flag would
    // keep any other item from being made for the rest of the run.
    creatingItem_ = false;
    bookTree_.Remove(index);
    throw;
  }
  OnTreeLabelEditDone(index, std::nullopt);
}

bool MainWindow::OnTreeLabelEditStarting(int) { return creatingItem_; }

void MainWindow::OnTreeLabelEditDone(int index, const std::optional<std::string>& typed) {
  if (!std::exchange(creatingItem_, false)) return;
  if (!typed) return bookTree_.Remove(index);

  const std::string name(platform::Trim(*typed));
  const int parent = form_->树型框1.ParentIndex(index);
  const std::string book = parent == BookTree::kNone ? name : bookTree_.At(parent).name;
  for (const std::string& folderOrFile : {name, book}) {
    if (IsValidItemName(folderOrFile)) continue;
    bookTree_.Remove(index);
    return TellInvalidName(Handle(), folderOrFile);
  }
  const auto chapter = parent == BookTree::kNone ? std::nullopt : std::optional(name);
  if (const auto tooLong = TooLongName(files_, book, chapter)) {
    bookTree_.Remove(index);
    return TellNameTooLong(Handle(), *tooLong);
  }

  // A book's folder comes with its first chapter.
  if (parent == BookTree::kNone) return bookTree_.Set(index, name, files_.Book(name));
  const std::string path = files_.Chapter(book, name);
  bookTree_.Set(index, name, path);
  TellNotCreated(Handle(), CreateMissingFiles({path, files_.Plot(name), files_.Note(name)}));
}

void MainWindow::OnMenuImport() {
  if (const auto folder = platform::BrowseForFolder(Handle(), "请选择文件夹")) {
    OnTreeFilesDropped(*folder);
  }
}

void MainWindow::OnTreeFilesDropped(const std::string& path) {
  form_->树型框1.FinishLabelEdit();  // a drop takes no focus, so it would not end the edit
  bookTree_.Import(path);
}

bool MainWindow::Confirm(const char* question) {
  return platform::ShowMessageBox(Handle(), question, MB_OKCANCEL) == platform::Answer::Ok;
}

void MainWindow::OnMenuDelete() {
  if (Confirm("确定删除？")) bookTree_.Remove(form_->树型框1.SelectedIndex());
}

void MainWindow::OnMenuDeleteSource() {
  if (!Confirm("是否删除源文件？")) return;
  const int index = form_->树型框1.SelectedIndex();
  const Paths left = DeleteSourceFiles(bookTree_.At(index), files_, bookTree_.SharesName(index));
  bookTree_.Remove(index);
  TellNotDeleted(Handle(), left);
}

void MainWindow::OnMenuOpenLocation() {
  ShowInExplorer(bookTree_.At(form_->树型框1.SelectedIndex()).Location());
}

void MainWindow::OnTreeSearchKeyDown(int key) {
  if (key != VK_RETURN) return;
  const int index = bookTree_.Find(form_->编辑框查找树形框.Text());
  if (index == BookTree::kNone) {
    skin::ShowSkinnedMessageBox(Handle(), "没有找到", MB_OK, "提示");
    return;
  }
  form_->树型框1.Focus();
  form_->树型框1.Select(index);
}

}  // namespace app
