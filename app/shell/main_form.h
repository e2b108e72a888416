// The controls and menus of the main window. Tab visits the controls in this order.
#pragma once

#include <array>

#include "app/common/chapter_size.h"
#include "app/editor/fonts.h"
#include "app/shell/main_window.h"
#include "platform/resources.h"
#include "platform/ui/buttons.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/containers.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/menu.h"
#include "platform/ui/pic_box.h"
#include "platform/ui/timer.h"
#include "platform/ui/trans_label.h"
#include "platform/ui/tree_box.h"

namespace app {

// Used in several places: the window's first title, the About box, and the hidden label 透明标签更新,
// whose text starts each chapter's title and goes to the update check as the program's own
// version.
inline constexpr char kVersionText[] = "Velorin v1.5 测试版";

// Only declared in main_window.h, so that users of the window need none of the control headers.
// Members are built in the order written, so a container such as 画板1 must stand above the controls
// that name it as parent. Bounds are left, top, width and height within the parent: {15, 11} in
// 画板1, itself at {24, 32}, is about 39, 43 in the window.
struct MainWindow::Controls : platform::Layout<MainWindow> {
  using Layout::Layout;
  using Overflow = platform::TransLabel::Overflow;
  using W = MainWindow;

  // clang-format off
  platform::DrawPanel   画板1{window, {24, 32, 880, 40}};
  // Its list is empty until OnCreated adds the system's fonts, which has to happen before a stored
  // index can be selected.
  platform::ComboBox    组合框字体{画板1, {15, 11, 100, 20}, {.editable = true, .text = "宋体", .listWidth = 220, .onSelected = On(&W::OnFontComboChanged)}};
  // A size picked from the list goes through FontSizeInPoints and is stored by index; a typed one
  // is parsed as a number and not stored.
  platform::ComboBox    组合框字体大小{画板1, {135, 11, 100, 20}, {.editable = true, .items = FontSizeChoices(), .selectedIndex = 17, .onSelected = On(&W::OnSizeComboChanged), .onTextEdited = On(&W::OnSizeComboTextEdited)}};
  // The index is cast straight to EditBox::Alignment and also stored in the preferences, so
  // reordering these items would change both the effect and the meaning of saved settings.
  platform::ComboBox    组合框对齐{画板1, {245, 11, 72, 20}, {.items = {"左对齐", "居中对齐", "右对齐"}, .onSelected = On(&W::OnAlignComboChanged)}};
  // Bound in the same way to EditBox::LetterCase and to the stored index.
  platform::ComboBox    组合框大小写{画板1, {330, 11, 72, 20}, {.items = {"无", "大写→小写", "小写→大写"}, .onSelected = On(&W::OnCaseComboChanged)}};
  platform::PicBox      图片框粗{画板1, {439, 12, 19, 20}, {.picture = platform::BuiltInPicture("bold_off"), .onMouseDown = On(&W::OnBoldToggle)}};
  platform::PicBox      图片框斜{画板1, {475, 12, 19, 20}, {.picture = platform::BuiltInPicture("italic_off"), .onMouseDown = On(&W::OnItalicToggle)}};
  // Hidden, yet its colour is read when ApplyAlignment dresses the chapter editor again.
  platform::ColorPicker 颜色选择器字体颜色{画板1, {599, 11, 80, 20}, {.hidden = true, .onChanged = On(&W::OnFontColorChanged)}};
  // Never needs to be seen: it holds the version text that OpenItem and StartUpdateCheck read
  // back.
  platform::TransLabel  透明标签更新{window, {168, 72, 128, 24}, {.caption = kVersionText, .hidden = true}};

  platform::TransLabel  透明标签大纲{window, {86, 89, 56, 24}, {.caption = "全文大纲"}};
  platform::Button      按钮人物{window, {25, 128, 167, 24}, {.caption = "信息", .onClicked = On(&W::OnInfoClicked)}};
  platform::TreeBox     树型框1{window, {24, 167, 167, 384}, {.onDoubleClick = On(&W::OnTreeDoubleClick), .onLabelEditStarting = On(&W::OnTreeLabelEditStarting), .onLabelEditDone = On(&W::OnTreeLabelEditDone), .onRightButtonUp = On(&W::OnTreeRightButtonUp)}};
  // Handed to bookTree_ together with 树型框1, so it must exist although it starts hidden.
  platform::TreeBox     树型框2{window, {208, 240, 167, 384}, {.hidden = true}};
  platform::TransLabel  透明标签树形框查找{window, {40, 560, 32, 24}, {.caption = "查找："}};
  platform::EditBox     编辑框查找树形框{window, {80, 560, 80, 24}, {.onKeyDown = On(&W::OnTreeSearchKeyDown)}};
  // Takes no drops until OnCreated registers it on 树型框1.
  platform::DropTarget  拖放对象目录{On(&W::OnTreeFilesDropped)};

  platform::TransLabel  透明标签情节{window, {253, 96, 184, 16}, {.caption = "单张大纲/情节"}};
  // The three editors start disabled, and OpenItem enables them once a chapter is open. If a
  // switch closes the old chapter without opening the new one, they are emptied and disabled
  // again.
  platform::EditBox     编辑框单张大纲{window, {233, 120, 308, 137}, {.multiLine = true, .disabled = true, .byteLimit = kLargestChapterBytes, .onLimitReached = On(&W::OnEditorFull)}};
  platform::TransLabel  透明标签便签{window, {565, 96, 48, 16}, {.caption = "便签"}};
  platform::EditBox     编辑框便签{window, {557, 120, 323, 137}, {.multiLine = true, .disabled = true, .byteLimit = kLargestChapterBytes, .onLimitReached = On(&W::OnEditorFull)}};
  // The one editor with onChanged: plot and note text do not count towards the character count or
  // the day's target.
  platform::EditBox     编辑框文本{window, {233, 266, 647, 256}, {.multiLine = true, .disabled = true, .byteLimit = kLargestChapterBytes, .onChanged = On(&W::OnEditorChanged), .onDoubleClick = On(&W::OnEditorDoubleClick), .onLimitReached = On(&W::OnEditorFull)}};
  platform::Button      按钮查找{window, {245, 553, 88, 32}, {.caption = "查找", .onClicked = On(&W::OnFindClicked)}};
  platform::TransLabel  标签当前数字{window, {679, 534, 169, 16}, {.caption = "当前字数：", .overflow = Overflow::Widen}};
  platform::Button      按钮清空{window, {786, 553, 88, 32}, {.caption = "清空", .onClicked = On(&W::OnClearClicked)}};
  // Starts blank; OnAutoSaveTimer writes the label that Desk::Tick returns.
  platform::TransLabel  透明标签8{window, {760, 96, 88, 16}, {}};

  platform::TransLabel  透明标签预习字数{window, {902, 80, 56, 16}, {.caption = "预写字数"}};
  // Read as text at each change of the chapter, so a new target takes effect with the next edit.
  platform::EditBox     编辑框预计字数{window, {896, 102, 64, 25}, {}};
  platform::TransLabel  透明标签已有字数{window, {902, 129, 56, 16}, {.caption = "已有字数"}};
  platform::EditBox     编辑框已有字数{window, {896, 147, 64, 24}, {.disabled = true}};
  platform::Button      按钮资料查询{window, {896, 192, 80, 32}, {.caption = "资料查询", .onClicked = On(&W::OnLookupClicked)}};
  platform::TransLabel  透明标签自动保存{window, {901, 257, 74, 16}, {.caption = "自动保存控制"}};
  platform::Button      按钮1{window, {904, 288, 72, 32}, {.caption = "开始", .onClicked = On(&W::OnAutoSaveStart)}};
  platform::Button      按钮2{window, {904, 344, 72, 32}, {.caption = "停止", .onClicked = On(&W::OnAutoSaveStop)}};
  platform::TransLabel  透明标签皮肤{window, {904, 408, 72, 16}, {.caption = "皮肤更换"}};
  // This colour stands until ApplyStoredTheme puts in the stored one, which it does only for a
  // colour theme.
  platform::ColorPicker 颜色选择器1{window, {896, 436, 80, 24}, {.color = RGB(214, 228, 220), .onChanged = On(&W::OnBackColorChanged)}};
  platform::DrawPanel   画板2{window, {896, 475, 88, 72}};
  platform::DropTarget  拖放对象背景{On(&W::OnBackgroundFilesDropped)};
  // Filled through the showUsage callback of the update check, and wrapped because the length of
  // that text is not known here.
  platform::TransLabel  透明标签次数{window, {896, 560, 88, 32}, {.overflow = Overflow::Wrap}};

  // Placed beyond the right and lower edges of the 998 by 623 window, so it is not seen; it serves
  // as the parent of the timer.
  platform::GroupBox    分组框2{window, {1016, 648, 656, 520}};
  // No interval is given here. OnAutoSaveStart sets 1000 ms, and OnAutoSaveStop sets 0 to end the
  // ticks.
  platform::Timer       时钟保存{分组框2, {.onTick = On(&W::OnAutoSaveTimer)}};

  // Ctrl+S is also registered as a hot key in OnCreated. While that holds, the press arrives as
  // WM_HOTKEY; the shortcut here still serves when the system has refused the hot key.
  platform::Menu 菜单{window, {
      {"保存", On(&W::SaveAll), {.key = 'S', .control = true}},
      {"关于", On(&W::OnMenuAbout)},
      {"帮助", On(&W::OnMenuHelp)}}};
  platform::Menu 列表删除{window, {
      {"新建书籍", On(&W::OnMenuNewBook)},
      {"新建章节", On(&W::OnMenuNewChapter)},
      {"读入文件", On(&W::OnMenuImport)},
      {"删除", On(&W::OnMenuDelete)},
      {"删除源文件", On(&W::OnMenuDeleteSource)},
      {"打开文本位置", On(&W::OnMenuOpenLocation)}}};
  platform::Menu 托盘菜单{window, {
      {"显示窗口", On(&W::OnMenuShowWindow)},
      {"退出", On(&W::OnMenuExit)}}};
  // clang-format on

  std::array<platform::EditBox*, 3> Editors() {
    // Chapter, note, plot: not the order of DeskEditors, which takes chapter, plot, note. Use this
    // for work that treats all three alike, and do not match it with texts by position. The
    // pointers live as long as this struct.
    return {&编辑框文本, &编辑框便签, &编辑框单张大纲};
  }
};

}  // namespace app
