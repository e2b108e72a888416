#include "app/shell/file_messages.h"

#include "platform/ui/dialogs.h"

namespace app {
namespace {

std::string Listed(std::string heading, const Paths& paths) {
  for (const std::string& path : paths) heading.append("\r\n").append(path);
  return heading;
}

void Tell(HWND owner, const char* heading, const Paths& paths) {
  if (!paths.empty()) platform::ShowMessageBox(owner, Listed(heading, paths), MB_ICONWARNING);
}

}  // namespace

void TellNotRead(HWND owner, const Paths& paths) { Tell(owner, "无法读取文件：", paths); }

void TellNotSaved(HWND owner, const Paths& paths) { Tell(owner, "无法保存文件：", paths); }

void TellNotCreated(HWND owner, const Paths& paths) { Tell(owner, "无法创建文件：", paths); }

void TellNotDeleted(HWND owner, const Paths& paths) { Tell(owner, "未能删除：", paths); }

bool AskToGoOnUnsaved(HWND owner, const Paths& paths) {
  const std::string question = Listed("无法保存文件：", paths) +
                               "\r\n\r\n确定：放弃未保存的修改并继续\r\n取消：返回，保留修改";
  return platform::ShowMessageBox(owner, question, MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING) ==
         platform::Answer::Ok;
}

}  // namespace app
