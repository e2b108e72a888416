// The controls and the menu of the info window. Tab visits the controls in this order.
#pragma once

#include <array>

#include "app/cards/info_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/list_box.h"
#include "platform/ui/menu.h"
#include "platform/ui/outlook_bar.h"
#include "platform/ui/trans_label.h"

namespace app {

// Members are built in the order they are declared, so 分组框1 has to stand before the controls that
// take it as their parent.
struct InfoWindow::Controls : platform::Layout<InfoWindow> {
  using Layout::Layout;
  using W = InfoWindow;

  // clang-format off
  platform::GroupBox   分组框1{window, {0, 32, 712, 440}};
  // The handler uses the folder's number as an index into kCardGroups, so OnCreated must add the
  // folders in that order.
  platform::OutlookBar 卷帘式菜单1{分组框1, {8, 8, 192, 416}, {.onFolderOpened = On(&W::OnFolderOpened)}};
  // These three move into the folders once they are skinned.
  platform::ListBox    列表框人物{分组框1, {408, 440, 100, 120}, {.onSelected = On(&W::OnPersonListSelected)}};
  platform::ListBox    列表框道具{分组框1, {120, 440, 100, 120}, {.onSelected = On(&W::OnItemListSelected)}};
  // Shown in the folder titled 备注.
  platform::ListBox    列表框备份{分组框1, {512, 432, 100, 120}, {.onSelected = On(&W::OnRemarkListSelected)}};

  platform::TransLabel 透明标签1{分组框1, {232, 24, 32, 20}, {.caption = "名字："}};
  platform::EditBox    编辑框名字{分组框1, {272, 24, 160, 20}, {}};
  // Adds a new card on each click, even if the boxes still hold the text of a stored one.
  platform::Button     按钮插入{分组框1, {448, 16, 80, 32}, {.caption = "插入", .onClicked = On(&W::OnInsertClicked)}};
  // Filled by ShowCard and ApplyTemplate. CardInBoxes reads it back for inserting and saving.
  platform::EditBox    编辑框内容{分组框1, {232, 64, 296, 304}, {.multiLine = true}};
  // Writes to the selected card of the open folder's group.
  platform::Button     按钮编辑{分组框1, {424, 379, 104, 32}, {.caption = "保存修改内容", .onClicked = On(&W::OnSaveEditClicked)}};

  platform::ListBox    列表框人名{分组框1, {560, 16, 144, 280}, {.onDoubleClick = On(&W::OnNameDoubleClick)}};
  platform::Button     按钮人名{分组框1, {592, 312, 80, 40}, {.caption = "生成随机人名\r\n双击即可复制", .onClicked = On(&W::OnGenerateNamesClicked)}};
  platform::TransLabel 透明标签2{分组框1, {552, 376, 56, 20}, {.caption = "固定姓氏："}};
  // Left empty, it lets the generator draw a surname for each name.
  platform::EditBox    编辑框姓氏{分组框1, {616, 376, 80, 20}, {}};

  platform::Menu 格式{window, {
      {"编辑格式", On(&W::OnMenuEditTemplate)},
      {"人物格式", On(&W::OnMenuPersonTemplate), {.key = VK_F1, .shift = true}},
      {"道具格式", On(&W::OnMenuItemTemplate),   {.key = VK_F2, .shift = true}},
      {"备份格式", On(&W::OnMenuRemarkTemplate), {.key = VK_F3, .shift = true}},
  }, "格式"};
  // clang-format on

  platform::ListBox& ListOf(CardGroup group) {
    // Must follow the order of CardGroup. The array is temporary, but its pointers lead to
    // members, so the returned reference lasts as long as the form.
    return *std::array{&列表框人物, &列表框道具, &列表框备份}[static_cast<std::size_t>(group)];
  }
};

}  // namespace app
