#include "skin/core/module.h"

#include <set>
#include <utility>

#include "gdiplus/types.h"
#include "platform/resources.h"
#include "skin/core/never_destroyed.h"
#include "skin/core/paint_permit.h"
#include "skin/core/record_list.h"
#include "skin/core/settings.h"

namespace skin {
namespace {

struct RunningGdiplus {
  std::set<ULONG_PTR> tokens;
};

HICON LoadAppIcon() {
  const HINSTANCE program = GetModuleHandleA(nullptr);
  const HICON icon = LoadIconA(program, MAKEINTRESOURCEA(platform::kProgramIconId));
  return icon ? icon : LoadIconA(program, "DEFAULT_ICON");
}

// False when a painter on another thread hangs, and so may still use GDI+.
bool Detach() {
  const bool paintersGone = StopPainting();
  ReleaseAllSkinWindows();
  SetSkinBackgroundPicture({});
  if (paintersGone) Picture::DropDecodedImages();
  return paintersGone;
}

}  // namespace

void InitSkinModuleGlobals() {
  SkinGdiplusToken = StartGdiplus();
  SkinAppIcon = LoadAppIcon();
  SkinFirstSizePending = true;
  SkinChildControls = true;
  SkinVeilAlpha = kDefaultVeilAlpha;
  SkinAccentColor = kDefaultAccentColor;
  SkinTrackbarBox = true;
  // Without GDI+ nothing could be painted, so every window keeps the system's look.
  if (SkinGdiplusToken != 0) AllowPainting();
}

void DetachAllSkinnedWindows() { Detach(); }

ULONG_PTR StartGdiplus(UINT32 version) {
  Gdiplus::GdiplusStartupInput input;
  input.GdiplusVersion = version;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != gp::Ok) token = 0;
  if (token != 0) NeverDestroyed<RunningGdiplus>().tokens.insert(token);
  return LastGdiplusToken = token;
}

void ShutdownGdiplus(std::optional<ULONG_PTR> token) {
  const ULONG_PTR ending = token ? *token : std::exchange(LastGdiplusToken, 0);
  if (NeverDestroyed<RunningGdiplus>().tokens.erase(ending) == 0) return;
  if (ending != SkinGdiplusToken || Detach()) Gdiplus::GdiplusShutdown(ending);
}

}  // namespace skin
