/*
 * Sets up the records of top-level windows, applies the theme and owns the one WindowSkin object.
 * SkinWindow fills a record step by step and installs frameProc_ last; later operations find that
 * record again through FrameRecordOf. The theme's colours, mode and picture are shared by all
 * windows, while a window's own picture and mode lie in its record. A new theme or background
 * marks the record dirty, so that the frame is rendered again.
 */
#include "skin/windows/window_skin.h"

#include <algorithm>

#include "skin/controls/passes.h"
#include "skin/core/geometry.h"
#include "skin/core/module.h"
#include "skin/core/never_destroyed.h"
#include "skin/core/skinned_control.h"
#include "skin/windows/bottom_bar.h"
#include "skin/windows/frame_renderer.h"
#include "skin/windows/frame_sizing.h"
#include "skin/windows/picture_preparation.h"
#include "skin/windows/title_buttons.h"

namespace skin {
namespace {

// Taken from the default of FrameOptions, so changing that default moves the lower limit too. A
// requested height of 10 becomes 25.
constexpr int kLeastTitleHeight = FrameOptions{}.titleHeight;
constexpr COLORREF kTitleColor = RGB(255, 255, 255);
constexpr COLORREF kTitleShadowColor = RGB(128, 128, 128);
constexpr int kBold = 1;

LRESULT CALLBACK UnskinnedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return PassOn(window, message, wParam, lParam);
}

void SetUpTitleBar(SkinWindowRecord& record, const FrameOptions& options) {
  record.hasTitleBar = options.titleBar;
  record.titleHeight = std::max(options.titleHeight, kLeastTitleHeight);
  record.showTitleText = options.titleText;
  record.titleHighlight = options.titleHighlight;
  record.doubleClickMaximizes = options.doubleClickMaximizes;
  record.titleTextColor = kTitleColor;
  record.titleShadowColor = kTitleShadowColor;
  record.titleFont = {kDefaultFontFace, kDefaultFontSize, kBold};
  // The buttons are made even when options.titleBar is false. Which boxes appear depends on the
  // window's style at this moment.
  CreateTitleButtons(record, options.helpButton, options.mainMenuButton);
}

void SetUpBottomBar(SkinWindowRecord& record, const FrameOptions& options) {
  // Without a height the record keeps its initial bottom bar values, and the items are ignored.
  if (options.bottomBarHeight <= 0) return;
  SetBottomBar(record, options.bottomBarHeight, options.bottomBarItems);
  record.bottomBarHaloColor = BottomBarTextStyle{}.haloColor;
  record.bottomBarFont = {kDefaultFontFace, kDefaultFontSize};
}

// The record's backgroundMode must be set before this call, and the average colour before the
// picture is prepared, because the preparation takes both.
void SetOwnPicture(SkinWindowRecord& record, platform::ByteView picture) {
  record.backgroundAverageColor = AverageImageColor(picture);
  record.backgroundPicture = Picture(
      PrepareBackgroundPicture(picture, record.backgroundMode, record.backgroundAverageColor));
}

void SetThemePicture(const Theme& theme) {
  // A colour given with the theme wins over the picture's average. It is stored first, since the
  // preparation below reads SkinThemeColor.
  SkinThemeColor = theme.themeColor
                       ? *theme.themeColor
                       : AverageImageColor(theme.picture, {.fileName = theme.fileName});
  SkinBackgroundMode = theme.mode;
  SetSkinBackgroundPicture(
      Picture(PrepareBackgroundPicture(theme.picture, theme.mode, SkinThemeColor, theme.fileName)));
}

// A message box paints its own frame, perhaps on another thread. A hidden window can wait.
void ShowNewTheme(SkinWindowRecord& record) {
  // A window of another thread is only invalidated here, and its record is left alone. A hidden
  // one of this thread stays dirty until it is rendered.
  if (IsOnThisThread(record) && !record.isMessageBox) {
    record.dirty = true;
    if (IsWindowVisible(record.window)) RenderFrame(record, Present::Later);
  }
  InvalidateFrame(record.window);
}

// The optional lets the object end at DestroyGlobalWindowSkin rather than during the program's
// static destruction.
std::optional<WindowSkin>& TheSkin() { return NeverDestroyed<std::optional<WindowSkin>>(); }

}  // namespace

WindowSkin::WindowSkin() : frameProc_(*this, &WindowSkin::FrameWindowProc, UnskinnedProc) {
  SkinThemeColor = GetSysColor(COLOR_BTNFACE);
}

WindowSkin::~WindowSkin() { ShutdownGdiplus(SkinGdiplusToken); }

// A call from a thread that does not own the window gets null, just as for an unskinned one, so
// the operations built on this do nothing there.
RecordPtr WindowSkin::FrameRecordOf(HWND window) {
  const RecordPtr record = RecordOf(window);
  return record && IsOnThisThread(*record) && !record->isMessageBox ? record : nullptr;
}

void WindowSkin::SetSkinTheme(const Theme& theme) {
  const bool accentFollows = theme.accentColor == kAccentFollowsTheme;
  // A fixed accent is stored even when the theme brings neither picture nor colour. In that case
  // the function returns below without repainting a window.
  if (!accentFollows) SkinAccentColor = theme.accentColor;
  if (!theme.picture.empty() || !theme.fileName.empty()) {
    SetThemePicture(theme);
  } else if (theme.themeColor) {
    // A colour alone takes the earlier theme picture away.
    SetSkinBackgroundPicture({});
    SkinThemeColor = *theme.themeColor;
  } else {
    return;
  }
  // The theme colour must be final by now, whether it was given or averaged from the picture.
  if (accentFollows) SkinAccentColor = SkinThemeColor.load();
  for (const RecordPtr& record : AllSkinRecords()) ShowNewTheme(*record);
}

COLORREF WindowSkin::GetThemeColor() const { return SkinThemeColor; }

void WindowSkin::SetControlTransparency(const ControlTransparency& transparency) {
  SkinChildControls = transparency.skinChildControls;
  // An absent alpha stores the default veil but turns see-through controls off; the two settings
  // are kept apart.
  SkinVeilAlpha = transparency.veilAlpha.value_or(kDefaultVeilAlpha);
  SkinTransparentControls = transparency.veilAlpha.has_value();
  SkinTrackbarBox = transparency.trackbarBox;
}

void WindowSkin::SkinWindow(HWND window, const FrameOptions& options) {
  const RecordPtr record = AddSkinRecord(window);
  if (!record) return;
  // Without clipping, a child that is invalidated after the frame has painted may never be shown:
  // the frame's own paint takes its update away.
  AddStyle(window, WS_SYSMENU | WS_CLIPCHILDREN);
  SetDefaultTrackSizes(*record);
  // Set before SetOwnPicture, which prepares the picture for this mode.
  record->backgroundMode = options.backgroundMode.value_or(SkinBackgroundMode);
  if (!options.backgroundPicture.empty()) SetOwnPicture(*record, options.backgroundPicture);
  SetUpTitleBar(*record, options);
  SetUpBottomBar(*record, options);
  RunControlPasses(*record, window);
  record->dirty = true;
  // Installed last, so that FrameWindowProc does not receive messages while the record is still
  // half filled.
  Subclass(*record, window, frameProc_.Address());
}

bool WindowSkin::SetWindowBackground(HWND window, platform::ByteView picture,
                                     std::optional<BackgroundMode> mode) {
  const RecordPtr record = FrameRecordOf(window);
  // Checked before the mode is touched, so a refused call leaves the record as it was. A new mode
  // therefore needs a picture with it.
  if (!record || picture.empty()) return false;
  record->backgroundMode = mode.value_or(record->backgroundMode);
  SetOwnPicture(*record, picture);
  record->dirty = true;
  InvalidateFrame(window);
  return true;
}

void ConstructGlobalWindowSkin() { TheSkin().emplace(); }

void DestroyGlobalWindowSkin() { TheSkin().reset(); }

// Dereferencing an empty optional is undefined, so this may be called only between construction
// and destruction.
WindowSkin& GlobalWindowSkin() { return *TheSkin(); }

}  // namespace skin
