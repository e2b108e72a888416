#include "skin/core/message_box.h"

namespace skin {

int ShowSkinnedMessageBox(HWND owner, const std::string& text, UINT flags,
                          const std::string& caption) {
  return MessageBoxExA(owner, text.c_str(), caption.c_str(), flags, 0) - 1;
}

}  // namespace skin
