// A skinned window that holds a control of every class that the control skins take over, for the
// tests of their looks and their behaviour.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "platform/bytes.h"
#include "platform/handle.h"
#include "tests/skin/windows/frame_fixture.h"

namespace test {

inline constexpr COLORREF kAccent = RGB(255, 0, 0);
inline constexpr int kVeilAlpha = 100;

struct Gallery {
  // Skins it at once, in the mode that the skin is in, unless it is to stay bare.
  // `picture` is the window's own background, in place of the theme's colour.
  explicit Gallery(bool skinned = true, platform::ByteView picture = {});

  HWND Window() const { return window.Get(); }

  // The header's, which it never destroys. It outlives the window.
  platform::Owned<HIMAGELIST, ImageList_Destroy> images;
  platform::OwnedWindow window;
  HWND checkBox, radioButton, edit, dropDown, dropDownList, trackbar, progressBar, upDown, header,
      listBox, listView, treeView, memo, simpleCombo, ipAddress, dateTime, label, toolbar, groupBox,
      boxedCheckBox, hotKey;
};

// Each test starts with the accent kAccent and the controls opaque, or see-through under white at
// kVeilAlpha.
class GalleryTest : public FrameFixture, public testing::WithParamInterface<bool> {
 protected:
  GalleryTest();

  static bool SeeThrough() { return GetParam(); }
  // What the back of a control that lies straight on the window looks like.
  static COLORREF Veiled();
  // Waits until the window has handled its input and painted it, and no control is still to be
  // told that the mouse has left it.
  static void Settle();
};

// The pixels of the screen in a part of a control, in its window coordinates, of about the colour.
int CountNear(HWND control, const RECT& part, COLORREF color, int tolerance = 3);
// Of about the accent colour, whatever lies under it.
bool IsReddish(COLORREF color);
int CountReddish(HWND control, const RECT& part);

std::string ModeName(const testing::TestParamInfo<bool>& info);

}  // namespace test
