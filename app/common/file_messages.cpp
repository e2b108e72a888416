/*
 * Words the program's failure messages and shows them. Those about a list of files go through
 * Tell, which puts one path on each line under a heading. The others build their own text, and
 * those that name the size limit take it from Megabytes, so it follows kLargestChapterBytes.
 */
#include "app/common/file_messages.h"

#include "app/common/chapter_size.h"
#include "platform/ui/dialogs.h"

namespace app {
namespace {

std::string Listed(std::string heading, const Paths& paths) {
  for (const std::string& path : paths) heading.append("\r\n").append(path);
  return heading;
}

// Shifting by 20 bits undoes the shift in the constant: 64 << 20 gives "64 MB".
std::string Megabytes() { return std::to_string(kLargestChapterBytes >> 20) + " MB"; }

void Tell(HWND owner, const char* heading, const Paths& paths) {
  // Lets callers such as LoadCards pass their list on without checking it.
  if (!paths.empty()) platform::ShowMessageBox(owner, Listed(heading, paths), MB_ICONWARNING);
}

}  // namespace

void TellNotRead(HWND owner, const Paths& paths) { Tell(owner, "无法读取文件：", paths); }

void TellTooLarge(HWND owner, const Paths& paths) {
  // The joined string lives until the whole call has returned, so the pointer stays valid while
  // the box is up.
  Tell(owner, ("文件超过" + Megabytes() + "，无法在编辑框中打开：").c_str(), paths);
}

void TellNotSaved(HWND owner, const Paths& paths) { Tell(owner, "无法保存文件：", paths); }

void TellNotCreated(HWND owner, const Paths& paths) { Tell(owner, "无法创建文件：", paths); }

void TellNotDeleted(HWND owner, const Paths& paths) { Tell(owner, "未能删除：", paths); }

bool AskToGoOnUnsaved(HWND owner, const Paths& paths) {
  const std::string question = Listed("无法保存文件：", paths) +
                               "\r\n\r\n确定：放弃未保存的修改并继续\r\n取消：返回，保留修改";
  // Cancel is the default button, so pressing Enter at once keeps the changes. Only Ok counts as
  // consent to lose them.
  return platform::ShowMessageBox(owner, question, MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING) ==
         platform::Answer::Ok;
}

void TellNotShown(HWND owner, const std::string& path, EarlierChapter earlier) {
  std::string text = "内存不足，编辑框无法容纳这一章，没有打开：\r\n" + path;
  // With EarlierChapter::None neither sentence is added.
  if (earlier == EarlierChapter::StaysOpen) text += "\r\n原来的章节仍然打开。";
  if (earlier == EarlierChapter::Closed) {
    text += "\r\n原来的章节也无法放回编辑框，已经关闭；它的文件保持上次保存时的样子。";
  }
  platform::ShowMessageBox(owner, text, MB_ICONWARNING);
}

void TellEditorFull(HWND owner, platform::EditBox::LimitNews news) {
  using enum platform::EditBox::LimitNews;
  // Here the text is already in the editor, so the writer is asked to delete some. In the other
  // cases nothing was added.
  if (news == Passed) {
    return (void)platform::ShowMessageBox(
        owner,
        "编辑框中的文字已超过" + Megabytes() + "，\r\n请删去一些，否则保存后将无法重新打开。",
        MB_ICONWARNING);
  }
  const char* const refused = news == Typed    ? "刚才输入的文字没有加入。"
                              : news == Pasted ? "刚才粘贴的文字没有加入。"
                                               : "没有替换，正文保持原样。";
  platform::ShowMessageBox(
      owner,
      "编辑框中的文字最多" + Megabytes() + "，\r\n再多就无法在保存后重新打开。\r\n" + refused,
      MB_ICONWARNING);
}

void TellAlignmentKept(HWND owner) {
  platform::ShowMessageBox(owner,
                           "内存不足，正文无法换成这种对齐方式，仍按原来的方式对齐。\r\n"
                           "编辑框中的文字保持原样，可以继续编辑和保存。",
                           MB_ICONWARNING);
}

void TellReplacedTooLarge(HWND owner) {
  platform::ShowMessageBox(
      owner,
      "全部替换后的文字将超过" + Megabytes() + "，编辑框无法容纳。\r\n没有替换，正文保持原样。",
      MB_ICONWARNING);
}

void TellFailure(HWND owner, platform::FailureKind kind, bool deskOpen) {
  std::string text = kind == platform::FailureKind::OutOfMemory ? "内存不足" : "程序内部出错";
  text += "，刚才的操作没有完成。";
  // The promise about the text is made only while the editors are still there.
  if (deskOpen) text += "\r\n编辑框中的文字保持原样，可以继续编辑和保存。";
  platform::ShowMessageBox(owner, text, MB_ICONERROR);
}

}  // namespace app
