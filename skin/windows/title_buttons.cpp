/*
 * Keeps a title bar's buttons in the record's vector, from left to right, and derives rectangles,
 * tooltips and actions from their positions in it. Adding a button widens stripWidth and shifts
 * the positions of the others, so CreateTitleButtons and AddTitleButton both end in
 * ArrangeTitleButtons, which works out stripX, the rectangles and the tool texts anew.
 * HitTestTitleButton turns a point into a position, and RunTitleButtonAction turns a position into
 * a system command or a handler call.
 */
#include "skin/windows/title_buttons.h"

#include <algorithm>
#include <utility>

#include "platform/window.h"
#include "skin/core/record_list.h"
#include "skin/windows/title_button_painter.h"
#include "skin/windows/window_skin.h"

namespace skin {
namespace {

using enum TitleButtonKind;

constexpr int kButtonWidth = 26;
constexpr int kButtonHeight = 18;
constexpr int kButtonGap = 1;
constexpr int kClosePictureWidth = 38;
constexpr int kCloseHitWidth = 40;  // reaches past the window's edge
constexpr int kStripHeight = 22;
constexpr int kStripMargin = 2;

// The width set here counts towards the strip, while ArrangeTitleButtons sizes the rectangle
// itself: a close button adds 38 to the strip but gets a rectangle 40 wide.
TitleButtonEntry MakeButton(TitleButtonKind kind, Picture picture, std::string toolTipText) {
  return {.width = kind == Close ? kClosePictureWidth : kButtonWidth,
          .height = kButtonHeight,
          .picture = std::move(picture),
          .restorePicture = kind == Maximize ? Picture::BuiltIn("restore_button") : Picture(),
          .kind = kind,
          .toolTipText = std::move(toolTipText)};
}

// Tool ids follow the positions, so ArrangeTitleButtons has to hand out the texts again.
void InsertLeftmost(SkinWindowRecord& record, TitleButtonEntry button) {
  record.stripWidth += button.width + kButtonGap;
  // The new id is one past the present count, so this has to come before the insert. The empty
  // rectangle lasts until ArrangeTitleButtons sets the real one.
  record.titleToolTip.AddTool({}, button.toolTipText, std::ssize(record.titleButtons) + 1);
  record.titleButtons.insert(record.titleButtons.begin(), std::move(button));
}

// Index 0 becomes position 1, which leaves 0 free to say that no button passed the test.
template <typename Test>
int PositionOfFirst(const SkinWindowRecord& record, Test test) {
  const auto& buttons = record.titleButtons;
  const auto found = std::ranges::find_if(buttons, test);
  return found == buttons.end() ? 0 : static_cast<int>(found - buttons.begin()) + 1;
}

// The caller's own handler may be replaced, or freed with its window, while it runs.
void CallHandler(const std::function<void()>& handler) {
  // An empty handler gives an empty copy, which tests false and is not called.
  if (const auto copy = handler) copy();
}

void SendSystemCommand(const SkinWindowRecord& record, WPARAM command) {
  SendMessageW(record.window, WM_SYSCOMMAND, command, 0);
}

void ToggleMaximized(SkinWindowRecord& record) {
  // The flags change before the command is sent: SendMessageW returns only when the window has
  // handled it, and code that runs meanwhile must find the new state.
  record.isMinimized = false;
  record.isMaximized = !record.isMaximized;
  SendSystemCommand(record, record.isMaximized ? SC_MAXIMIZE : SC_RESTORE);
}

// Absent bytes keep the old picture.
void Replace(Picture& picture, const std::optional<platform::ByteView>& bytes) {
  if (bytes) picture = Picture(*bytes);
}

}  // namespace

void CreateTitleButtons(SkinWindowRecord& record, bool help, bool mainMenu) {
  const auto add = [&record](TitleButtonKind kind, const char* picture, const char* toolTipText) {
    InsertLeftmost(record, MakeButton(kind, Picture::BuiltIn(picture), toolTipText));
  };
  const DWORD style = platform::StyleOf(record.window);
  record.titleToolTip.Create(record.window);
  // Each add widens the strip, so the margin is set first. With a maximize and a minimize box the
  // width grows from 2 to 41, 68 and 95.
  record.stripWidth = kStripMargin;
  // Every button goes in front of the earlier ones, so Close, added first, ends up rightmost. The
  // full set reads Help, MainMenu, Minimize, Maximize, Close.
  add(Close, "close_button", "关闭");
  if (style & WS_MAXIMIZEBOX) add(Maximize, "maximize_button", "最大化");
  if (style & WS_MINIMIZEBOX) add(Minimize, "minimize_button", "最小化");
  if (mainMenu) add(MainMenu, "main_menu_button", "主菜单");
  if (help) add(Help, "help_button", "帮助");
  ArrangeTitleButtons(record);
}

void ArrangeTitleButtons(SkinWindowRecord& record) {
  // In a client 800 wide, a strip of 95 gives a stripX of 706. Its three buttons start at 708, 735
  // and 762, and Close runs to 802.
  record.stripX = platform::ClientRectOf(record.window).right - record.stripWidth + 1;
  record.stripHeight = kStripHeight;
  int x = record.stripX + kStripMargin;
  const int y = record.stripY + 1;
  int toolId = 0;
  for (TitleButtonEntry& button : record.titleButtons) {
    const int width = button.kind == Close ? kCloseHitWidth : kButtonWidth;
    button.drawRect = {x, y, x + width, y + kButtonHeight};
    record.titleToolTip.SetToolRect(++toolId, button.drawRect);
    record.titleToolTip.UpdateText(toolId, button.toolTipText);
    // The step is the plain width even after Close. That works because Close stays last: later
    // buttons are inserted on the left.
    x += kButtonWidth + kButtonGap;
  }
}

const TitleButtonEntry* TitleButtonAt(const SkinWindowRecord& record, int position) {
  const auto& buttons = record.titleButtons;
  return position >= 1 && position <= std::ssize(buttons) ? &buttons[position - 1] : nullptr;
}

int HitTestTitleButton(const SkinWindowRecord& record, POINT point) {
  return PositionOfFirst(record, [point](const TitleButtonEntry& button) {
    // In a rectangle from 708 to 734, x counts from 709 to 733. A point in the gap between two
    // buttons gives 0.
    const RECT& rect = button.drawRect;
    return rect.left < point.x && point.x < rect.right && rect.top < point.y &&
           point.y < rect.bottom;
  });
}

int FindMaximizeButton(const SkinWindowRecord& record) {
  return PositionOfFirst(record, [](const auto& button) { return button.kind == Maximize; });
}

// Wider than the hit test: the bounds are inclusive and begin 2 pixels left of stripX, and the
// gaps between buttons count too.
bool IsInTitleButtonStrip(const SkinWindowRecord& record, POINT point) {
  return point.x >= record.stripX - kStripMargin && point.x <= record.stripX + record.stripWidth &&
         point.y >= 0 && point.y <= record.stripHeight;
}

// The commands and handlers run before this returns and may end the window or change the button
// list, so no case touches `button` or `record` afterwards.
void RunTitleButtonAction(SkinWindowRecord& record, int position) {
  const TitleButtonEntry* button = TitleButtonAt(record, position);
  if (!button) return;
  switch (button->kind) {
    case Close: return SendSystemCommand(record, SC_CLOSE);
    case Maximize: return ToggleMaximized(record);
    case Minimize: return SendSystemCommand(record, SC_MINIMIZE);
    case MainMenu: return CallHandler(record.mainMenuHandler);
    case Help: return CallHandler(record.helpHandler);
    case Custom: return CallHandler(button->handler);
  }
}

void WindowSkin::SetHelpHandler(HWND window, std::function<void()> handler) {
  if (const RecordPtr record = FrameRecordOf(window)) record->helpHandler = std::move(handler);
}

void WindowSkin::SetMainMenuHandler(HWND window, std::function<void()> handler) {
  if (const RecordPtr record = FrameRecordOf(window)) record->mainMenuHandler = std::move(handler);
}

bool WindowSkin::AddTitleButton(HWND window, platform::ByteView picture,
                                const std::string& toolTipText, std::function<void()> handler) {
  const RecordPtr record = FrameRecordOf(window);
  if (!record) return false;
  TitleButtonEntry button = MakeButton(Custom, Picture(picture), toolTipText);
  button.handler = std::move(handler);
  InsertLeftmost(*record, std::move(button));
  // The insert moved the other buttons up one position, so their tool ids and texts disagree until
  // this call.
  ArrangeTitleButtons(*record);
  return true;
}

bool WindowSkin::SetTitleButtonPictures(HWND window, const TitleButtonPictures& pictures) {
  const RecordPtr record = FrameRecordOf(window);
  if (!record) return false;
  int position = 0;
  for (TitleButtonEntry& button : record->titleButtons) {
    if (button.kind == Minimize) Replace(button.picture, pictures.minimize);
    if (button.kind == Maximize) Replace(button.picture, pictures.maximize);
    if (button.kind == Maximize) Replace(button.restorePicture, pictures.restore);
    if (button.kind == Close) Replace(button.picture, pictures.close);
    // The position counts along with the loop, so a button is redrawn even when its picture stayed
    // the same.
    RedrawTitleButton(*record, ++position);
  }
  return true;
}

RECT WindowSkin::GetTitleButtonStripRect(HWND window) const {
  const RecordPtr record = FrameRecordOf(window);
  if (!record) return {};
  return {record->stripX, record->stripY, record->stripX + record->stripWidth,
          record->stripY + record->stripHeight};
}

}  // namespace skin
