// Everything the skin remembers of one top-level window. A record is used only by the thread of its
// window, and all it holds ends with it.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "skin/controls/records.h"
#include "skin/core/button_entry.h"
#include "skin/core/font_spec.h"
#include "skin/core/memory_dc.h"
#include "skin/core/picture.h"
#include "skin/core/settings.h"
#include "skin/core/tool_tip.h"

namespace skin {

// Entries are only ever appended, and a deque leaves the earlier ones where they are.
template <typename Entry>
using FamilyList = std::deque<Entry>;

enum class HoverFamily {
  Button = 0,
  Edit = 1,
  Trackbar = 2,
  ComboBox = 3,
  List = 4,
  UpDown = 8,
  Header = 9
};

enum class TitleButtonKind { Close, Maximize, Minimize, MainMenu, Help, Custom };

struct TitleButtonEntry {
  int width = 0;
  int height = 0;
  Picture picture;
  Picture restorePicture;  // shown by the maximise button while the window is maximised
  TitleButtonKind kind = TitleButtonKind::Close;
  std::string toolTipText;
  std::function<void()> handler;  // of a custom button
  RECT drawRect{};                // in window coordinates
};

struct TitleButtonFade {
  int button = 0;  // 1-based, 0 for none
  int step = 0;
};

inline constexpr int kRestOfBar = -1;

struct BottomBarItem {
  int width = 0;  // in pixels, or kRestOfBar
  std::string text;
  Picture picture;
  COLORREF textColor = 0;
  RECT rect{};  // where the bar has put it, in client coordinates
};

// All that decides how a window's background looks.
struct Backdrop {
  Picture picture;
  BackgroundMode mode = BackgroundMode::TopLeft;
  COLORREF fill = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Backdrop&) const = default;
};

struct SkinWindowRecord {
  HWND window = nullptr;
  bool isMessageBox = false;

  // The title bar.
  bool hasTitleBar = false;
  int titleHeight = 0;
  bool showTitleText = false;
  bool titleHighlight = false;
  bool doubleClickMaximizes = false;
  COLORREF titleTextColor = 0;
  COLORREF titleShadowColor = 0;
  FontSpec titleFont;

  // The title buttons, left to right, and the strip that they fill in window coordinates.
  std::vector<TitleButtonEntry> titleButtons;
  int stripX = 0;
  int stripY = 0;
  int stripWidth = 0;
  int stripHeight = 0;
  ToolTip titleToolTip;
  std::function<void()> helpHandler;
  std::function<void()> mainMenuHandler;
  int hoveredTitleButton = 0;  // 1-based, 0 for none
  bool mouseTracking = false;
  TitleButtonFade fadeIn;
  TitleButtonFade fadeOut;
  bool fadeTimerRunning = false;

  // The size and state of the window.
  bool isMaximized = false;
  bool isMinimized = false;
  int minTrackWidth = 0;
  int minTrackHeight = 0;
  int maxTrackWidth = 0;
  int maxTrackHeight = 0;
  std::vector<DockedChildEntry> dockedChildren;

  // A picture of the window's own, shown in place of the theme's.
  Picture backgroundPicture;
  BackgroundMode backgroundMode = BackgroundMode::TopLeft;
  COLORREF backgroundAverageColor = 0;

  // The background as it was last painted, kept because stretching a picture is slow.
  Backdrop backdrop;
  MemoryDc backdropDC;

  // The bottom bar.
  int bottomBarHeight = 0;
  RECT bottomBarRect{};
  std::vector<BottomBarItem> bottomBarItems;
  bool bottomBarInvertsTheme = false;  // for the captions, in place of each item's own colour
  bool bottomBarHalo = false;
  COLORREF bottomBarHaloTextColor = 0;
  COLORREF bottomBarHaloColor = 0;
  FontSpec bottomBarFont;

  // The rendered frame, which lies behind every skinned child, and bare copies of its two bars.
  bool dirty = false;
  MemoryDc backBufferDC;
  POINT backBufferOrigin{};  // in window coordinates: below the menu bar, where there is one
  MemoryDc titleCacheDC;
  MemoryDc bottomCacheDC;

  // Only for a message box.
  bool closeButtonHot = false;
  bool fadeInStarted = false;

  // The skinned controls, those inside containers included.
  FamilyList<SkinButtonEntry> buttons;
  FamilyList<EditSkinRecord> edits;
  FamilyList<ListSkinRecord> lists;
  FamilyList<TrackbarSkinRecord> trackbars;
  FamilyList<ProgressSkinRecord> progressBars;
  FamilyList<ComboSkinRecord> comboBoxes;
  FamilyList<UpDownSkinRecord> upDowns;
  FamilyList<HeaderSkinRecord> headers;
  FamilyList<TransparentControlRecord> transparentControls;
  FamilyList<StaticSkinRecord> statics;
  FamilyList<ContainerSkinRecord> containers;
  std::map<HWND, ControlBrush> controlBrushes;

  // The control last drawn hot.
  HoverFamily hotFamily = HoverFamily::Button;
  int hotControlIndex = 0;
  HWND hotEditParent = nullptr;
};

}  // namespace skin
