#include "skin/controls/check_and_radio.h"

#include "platform/window.h"
#include "skin/core/buttons.h"
#include "skin/core/skinned_control.h"

namespace skin {
namespace {

bool IsAutoRadioButton(HWND button) {
  return (platform::StyleOf(button) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

bool IsCheckBoxStyle(HWND button) {
  const DWORD type = platform::StyleOf(button) & BS_TYPEMASK;
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_PUSHBOX;
}

}  // namespace

void SkinCheckAndRadioButtons(SkinWindowRecord& record, HWND parent) {
  for (const HWND button : ChildrenToSkin(parent, WC_BUTTONA)) {
    if (IsCheckBoxStyle(button)) SkinButton(record, button, SkinButtonKind::CheckBox);
    if (IsAutoRadioButton(button)) SkinButton(record, button, SkinButtonKind::Radio);
  }
}

}  // namespace skin
