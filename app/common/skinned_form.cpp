/*
 * Paints the parent's skin background over a control's whole client area.
 */
#include "app/common/skinned_form.h"

#include "platform/window.h"
#include "skin/controls/container.h"

namespace app {

void SkinnedForm::PaintBackdrop(HWND unit, HDC dc) const {
  skin::PaintParentBackground(unit, dc, platform::ClientRectOf(unit));
}

}  // namespace app
