// The controls of the look-up window, before its first layout. Of two that overlap the earlier lies
// on top: the button on the address box, and the history on the page.
#pragma once

#include "app/web/lookup_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/html_viewer.h"
#include "platform/ui/list_box.h"
#include "platform/ui/timer.h"
#include "platform/ui/trans_label.h"

namespace app {

struct LookupWindow::Controls : platform::Layout<LookupWindow> {
  using Layout::Layout;
  using W = LookupWindow;

  // clang-format off
  platform::TransLabel 透明标签1{window, {19, 40, 40, 20}, {.caption = "地址："}};
  platform::Button     按钮1{window, {306, 38, 64, 24}, {.caption = "记录", .onClicked = On(&W::OnHistoryClicked)}};
  platform::EditBox    编辑框1{window, {59, 40, 245, 20}, {.text = "http://", .onKeyDown = On(&W::OnAddressKeyDown)}};
  platform::ListBox    列表框1{window, {56, 32, 100, 0}, {.items = {"历史记录"}, .onDoubleClick = On(&W::OnHistoryDoubleClick)}};
  platform::HtmlViewer 超文本浏览框1{window, {0, 64, 288, 160}, {.onLoadStarted = On(&W::OnLoadStarted), .onLoadComplete = On(&W::OnLoadComplete), .onNewWindow = On(&W::OnNewWindow), .onMouseDown = On(&W::OnBrowserMouseDown)}};
  platform::TransLabel 透明标签2{window, {0, 224, 96, 16}, {}};
  platform::TransLabel 透明标签3{window, {168, 224, 192, 16}, {}};
  platform::Timer      时钟1{window, {.intervalMs = 1000, .onTick = On(&W::OnClockTimer)}};
  platform::Timer      时钟回访{window, {.onTick = On(&W::OnRevisitTimer)}};
  // clang-format on
};

}  // namespace app
