// The controls of the find window. Tab visits them in this order.
#pragma once

#include "app/editor/find_replace_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/trans_label.h"

namespace app {

// Built whole by the window's constructor and read through form_. The find text is in 编辑框1 and the
// replacement in 编辑框2.
struct FindReplaceWindow::Controls : platform::Layout<FindReplaceWindow> {
  using Layout::Layout;
  using W = FindReplaceWindow;

  // clang-format off
  platform::TransLabel 透明标签1{window, {24, 32, 64, 16}, {.caption = "查找内容："}};
  platform::EditBox    编辑框1{window, {96, 31, 216, 24}, {.onChanged = On(&W::OnFindTextChanged)}};
  platform::TransLabel 透明标签2{window, {34, 77, 51, 16}, {.caption = "替换为："}};
  platform::EditBox    编辑框2{window, {96, 69, 216, 24}, {}};

  // This and the next two start disabled and are enabled by the first change of 编辑框1. Emptying
  // that box again does not disable them.
  platform::Button     按钮2{window, {336, 31, 96, 24}, {.caption = "查找下一个(F)", .disabled = true, .onClicked = On(&W::OnFindNextClicked)}};
  platform::Button     按钮1{window, {336, 68, 96, 24}, {.caption = "替换", .disabled = true, .onClicked = On(&W::OnReplaceClicked)}};
  platform::Button     按钮3{window, {336, 105, 96, 24}, {.caption = "全部替换", .disabled = true, .onClicked = On(&W::OnReplaceAllClicked)}};
  platform::Button     按钮4{window, {336, 144, 96, 24}, {.caption = "取消", .onClicked = On(&W::OnCancelClicked)}};

  platform::CheckBox   选择框1{window, {25, 142, 16, 16}};
  platform::TransLabel 透明标签3{window, {42, 141, 80, 20}, {.caption = "区分大小写(C)"}};
  // Parent of the two radio boxes, whose positions count from its corner: 单选框1 at 8, 24 stands at
  // 144, 131 in the window, just left of its label at 166, 133.
  platform::GroupBox   分组框1{window, {136, 107, 184, 60}};
  platform::RadioBox   单选框1{分组框1, {8, 24, 16, 24}, {}};
  // Checked at the start, as Search defaults to Down. ActOnEditor reads only this one: unchecked
  // means up.
  platform::RadioBox   单选框2{分组框1, {88, 24, 16, 24}, {.checked = true}};
  platform::TransLabel 透明标签4{window, {166, 133, 24, 20}, {.caption = "向上"}};
  platform::TransLabel 透明标签5{window, {244, 133, 24, 20}, {.caption = "向下"}};
  // clang-format on
};

}  // namespace app
