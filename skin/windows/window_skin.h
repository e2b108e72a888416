// Gives the application's top-level windows their painted frame: title bar and title buttons,
// rounded corners, background and skinned controls. What it knows of a window lies in that window's
// record. Only the thread that owns the windows may call it.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes.h"
#include "platform/handle.h"
#include "skin/core/record_list.h"
#include "skin/core/settings.h"
#include "skin/windows/method_thunk.h"

namespace skin {

// In all of these a picture is the bytes of a picture file, and the skin keeps a copy of its own.

struct FrameOptions {
  int titleHeight = 25;  // never less than 25
  bool titleBar = true;
  // Without it the title band only drags, and the edges show no size cursors.
  bool doubleClickMaximizes = true;
  bool helpButton = false;
  bool mainMenuButton = false;
  bool titleText = true;
  bool titleHighlight = false;
  int bottomBarHeight = 0;
  std::vector<BottomBarItem> bottomBarItems{};
  platform::ByteView backgroundPicture{};
  std::optional<BackgroundMode> backgroundMode{};  // the theme's when absent
};

inline constexpr COLORREF kAccentFollowsTheme = static_cast<COLORREF>(-1);

struct Theme {
  std::string fileName{};  // of a picture; it wins over the bytes
  platform::ByteView picture{};
  std::optional<COLORREF> themeColor{};  // the picture's mean colour when absent
  COLORREF accentColor = kDefaultAccentColor;
  BackgroundMode mode = BackgroundMode::MirroredStrip;
};

struct ControlTransparency {
  bool skinChildControls = true;
  // Giving one, even 0, makes the controls see-through.
  std::optional<int> veilAlpha{};
  bool trackbarBox = true;
};

// What is absent stays as it is.
struct TitleTextStyle {
  std::optional<std::string> face{};
  std::optional<int> size{};
  std::optional<COLORREF> textColor{};
  std::optional<COLORREF> shadowColor{};
  std::optional<int> style{};  // anything but 0 is drawn bold
};

// What is absent stays as it is.
struct TitleButtonPictures {
  std::optional<platform::ByteView> minimize{};
  std::optional<platform::ByteView> maximize{};
  std::optional<platform::ByteView> restore{};
  std::optional<platform::ByteView> close{};
};

// The text is always replaced; what is absent stays as it is.
struct BottomBarItemChange {
  std::string text{};
  std::optional<platform::ByteView> picture{};
  std::optional<COLORREF> textColor{};
};

struct BottomBarTextStyle {
  bool invertThemeColor = true;  // in place of each item's own colour
  bool halo = false;
  COLORREF haloTextColor = RGB(0, 0, 0);
  COLORREF haloColor = RGB(255, 255, 255);
  std::optional<std::string> face{};  // these two stay as they are when absent
  std::optional<int> size{};
};

struct IconButtonOptions {
  platform::ByteView picture{};
  int iconLayout = 0;
  std::string toolTipText{};  // an empty one leaves the tooltip as it is
};

struct PictureButtonOptions {
  platform::ByteView normal{};
  platform::ByteView hover{};
  platform::ByteView pressed{};
  platform::ByteView disabled{};
  std::string toolTipText{};
};

struct ContainerOptions {
  bool paint = true;       // false lets the window go on painting itself
  COLORREF fillColor = 0;  // 0 is no fill
  int fillAlpha = 255;
  bool border = false;
};

struct TransparentControlOptions {
  std::optional<COLORREF> keyColor{};  // the system's button face when absent
  // For a control with child windows, which becomes a container too.
  COLORREF fillColor = 0;
  int fillAlpha = 0;
};

// An operation that answers false has changed nothing: its window was not skinned, or what it was
// given could not be used.
class WindowSkin : platform::Pinned {
 public:
  WindowSkin();
  // Ends the whole skin, and GDI+ with it. Windows that are still open go on unskinned.
  ~WindowSkin();

  // The look of all windows. Set it before skinning any: the control passes read it.
  void SetSkinTheme(const Theme& theme);
  COLORREF GetThemeColor() const;
  void SetControlTransparency(const ControlTransparency& transparency);

  // Skins the window and its direct children. The second time it does nothing.
  void SkinWindow(HWND window, const FrameOptions& options = {});
  bool SetWindowBackground(HWND window, platform::ByteView picture,
                           std::optional<BackgroundMode> mode = {});

  // The title bar.
  bool SetTitleTextStyle(HWND window, const TitleTextStyle& style);
  void SetHelpHandler(HWND window, std::function<void()> handler);
  void SetMainMenuHandler(HWND window, std::function<void()> handler);
  // The new button stands left of all others, and shows when the frame is next rendered.
  bool AddTitleButton(HWND window, platform::ByteView picture, const std::string& toolTipText,
                      std::function<void()> handler);
  bool SetTitleButtonPictures(HWND window, const TitleButtonPictures& pictures);
  // In client coordinates. Empty for a window that is not skinned.
  RECT GetTitleButtonStripRect(HWND window) const;

  // The bottom bar. Items count from 1; a new style shows when they are next drawn.
  bool SetBottomBarItem(HWND window, int index, const BottomBarItemChange& change);
  bool SetBottomBarTextStyle(HWND window, const BottomBarTextStyle& style);

  // Single controls inside a skinned window.
  bool SkinIconButton(HWND button, const IconButtonOptions& options = {});
  bool SkinPictureButton(HWND button, const PictureButtonOptions& options);
  void SkinContainer(HWND container, const ContainerOptions& options = {});
  void SetContainerAlpha(HWND container, int alpha);
  void SkinTransparentControl(HWND control, const TransparentControlOptions& options = {});
  // For an edit made after its window was skinned, such as one made again for a new alignment:
  // skins it as the window's pass skinned the others, and repaints it in that look.
  void SkinNewEdit(HWND edit);
  // The colour shows when the control is next painted.
  void SetControlTextColor(HWND control, COLORREF color);

 private:
  // Null for a window that this class has not skinned, such as a message box.
  static RecordPtr FrameRecordOf(HWND window);
  LRESULT FrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  WindowProcThunk frameProc_;
  // The title button last found under the mouse, in whichever window: 1-based, 0 for none.
  int hotTitleButton_ = 0;
};

// The one object. It exists from the first of these calls to the second.
void ConstructGlobalWindowSkin();
void DestroyGlobalWindowSkin();
WindowSkin& GlobalWindowSkin();

}  // namespace skin
