// The skin's start-up and shutdown.
#pragma once

#include <windows.h>

#include <atomic>
#include <optional>

namespace skin {

inline ULONG_PTR SkinGdiplusToken = 0;
inline ULONG_PTR LastGdiplusToken = 0;
// The program's icon, for title bars. It is a shared icon, which the system frees.
inline std::atomic<HICON> SkinAppIcon = nullptr;
// No application window has had a WM_SIZE yet.
inline bool SkinFirstSizePending = false;

// Starts GDI+, loads the icon and sets the default look. Runs before any window is skinned.
void InitSkinModuleGlobals();

// Gives every window that is still skinned its own procedure back and frees the records and the
// background picture. It waits for a painter at work on another thread; once it has returned,
// nothing is skinned or painted. Ending the skin's GDI+ does this first; on its own it leaves GDI+
// running, which lets tests start afresh.
void DetachAllSkinnedWindows();

// The token, or 0 when GDI+ did not start.
ULONG_PTR StartGdiplus(UINT32 version = 1);
// Without a token, ends the latest start-up. Ending the skin's own detaches all windows first. A
// token that has been ended already is ignored.
void ShutdownGdiplus(std::optional<ULONG_PTR> token = {});

}  // namespace skin
