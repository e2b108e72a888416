// What the skin remembers of one button.
#pragma once

#include <windows.h>

#include <string>

#include "skin/core/font_spec.h"
#include "skin/core/picture.h"
#include "skin/core/tool_tip.h"

namespace skin {

// Push, icon and picture buttons are owner-drawn. The other two keep their style.
enum class SkinButtonKind { Push = 0, Icon = 1, Picture = 3, Radio = 4, CheckBox = 5 };

struct SkinButtonEntry {
  HWND window = nullptr;
  SkinButtonKind kind = SkinButtonKind::Push;
  std::string caption;
  FontSpec font;
  bool focused = false;

  // An icon button's icon is its normal picture. The other three may be empty.
  Picture normalPicture;
  Picture hoverPicture;
  Picture pressedPicture;
  Picture disabledPicture;
  // 0 puts the icon above the caption, anything else left of it.
  int iconLayout = 0;
  ToolTip toolTip;
};

}  // namespace skin
