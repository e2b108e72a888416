// The controls of the template editor.
#pragma once

#include "app/cards/template_edit_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/edit_box.h"

namespace app {

struct TemplateEditWindow::Controls : platform::Layout<TemplateEditWindow> {
  using Layout::Layout;
  using W = TemplateEditWindow;

  // clang-format off
  platform::EditBox 编辑框1{window, {8, 32, 320, 192}, {.multiLine = true}};
  platform::Button  按钮1{window, {248, 232, 80, 32}, {.caption = "确定", .onClicked = On(&W::OnOkClicked)}};
  // clang-format on
};

}  // namespace app
