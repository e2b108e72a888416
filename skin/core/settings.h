// The look that all skinned windows share. The window thread changes it; a thread that shows a
// message box reads it meanwhile, so every setting is atomic.
#pragma once

#include <windows.h>

#include <atomic>

#include "skin/core/picture.h"

namespace skin {

inline constexpr COLORREF kDefaultAccentColor = 0xDDCA22;
inline constexpr int kDefaultVeilAlpha = 160;

// Where a window's background picture goes. Any other value places none.
enum class BackgroundMode { TopLeft, TopRight, Centred, Stretched, MirroredStrip };

// While it is off, the control passes register nothing.
inline std::atomic<bool> SkinChildControls = false;
// Controls show the background through a white veil instead of being plain white.
inline std::atomic<bool> SkinTransparentControls = false;
inline std::atomic<int> SkinVeilAlpha = 0;
// Trackbars are drawn inside a rounded box.
inline std::atomic<bool> SkinTrackbarBox = false;
inline std::atomic<COLORREF> SkinAccentColor = 0;
inline std::atomic<COLORREF> SkinThemeColor = 0;
inline std::atomic<BackgroundMode> SkinBackgroundMode = BackgroundMode::TopLeft;

// The copy that a painter gets stays good when the picture is replaced under it.
Picture SkinBackgroundPicture();
void SetSkinBackgroundPicture(Picture picture);

}  // namespace skin
