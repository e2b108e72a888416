// The operations of WindowSkin on single controls of a skinned window.
#include "platform/window.h"
#include "skin/controls/container.h"
#include "skin/controls/edit.h"
#include "skin/controls/transparent_control.h"
#include "skin/core/buttons.h"
#include "skin/windows/window_skin.h"

namespace skin {
namespace {

// A button's tooltip holds a single tool, so creating and updating can share one fixed id.
constexpr int kOnlyToolId = 1;

void SetToolTip(SkinButtonEntry& button, const std::string& text) {
  if (text.empty()) return;
  // The first text creates the tooltip over the button's client area; later texts change the words
  // and keep that rectangle.
  if (button.toolTip.GetHwnd()) {
    button.toolTip.UpdateText(kOnlyToolId, text);
  } else {
    button.toolTip.Create(button.window);
    button.toolTip.AddTool(platform::ClientRectOf(button.window), text, kOnlyToolId);
  }
}

// Null for a window that lies in no skinned window, or is skinned as something else.
SkinButtonEntry* MakeButton(HWND window, SkinButtonKind kind, const std::string& toolTipText) {
  const RecordPtr record = FindOwningRecord(window);
  SkinButtonEntry* button = record ? SkinButton(*record, window, kind) : nullptr;
  if (button) SetToolTip(*button, toolTipText);
  return button;
}

}  // namespace

bool WindowSkin::SkinIconButton(HWND button, const IconButtonOptions& options) {
  SkinButtonEntry* entry = MakeButton(button, SkinButtonKind::Icon, options.toolTipText);
  if (!entry) return false;
  // Unlike the tooltip text, the picture and layout are replaced on every call, even by the
  // defaults of an options object left unfilled.
  entry->normalPicture = Picture(options.picture);
  entry->iconLayout = options.iconLayout;
  return true;
}

bool WindowSkin::SkinPictureButton(HWND button, const PictureButtonOptions& options) {
  SkinButtonEntry* entry = MakeButton(button, SkinButtonKind::Picture, options.toolTipText);
  if (!entry) return false;
  entry->normalPicture = Picture(options.normal);
  entry->hoverPicture = Picture(options.hover);
  entry->pressedPicture = Picture(options.pressed);
  entry->disabledPicture = Picture(options.disabled);
  return true;
}

void WindowSkin::SkinContainer(HWND container, const ContainerOptions& options) {
  // The member hides the function of the same name in the namespace, so the qualifier is what
  // reaches the latter.
  skin::SkinContainer(container, options.paint, options.fillColor, options.fillAlpha,
                      options.border);
}

void WindowSkin::SetContainerAlpha(HWND container, int alpha) {
  // Without the qualifier this would call itself without end, as the parameters are the same.
  skin::SetContainerAlpha(container, alpha);
}

void WindowSkin::SkinTransparentControl(HWND control, const TransparentControlOptions& options) {
  skin::SkinTransparentControl(control, options.keyColor, options.fillColor, options.fillAlpha);
}

void WindowSkin::SkinNewEdit(HWND edit) {
  const RecordPtr record = FindOwningRecord(edit);
  if (!record) return;
  SkinEdit(*record, edit);
  // RDW_FRAME takes in the edit's border, which an ordinary invalidation of the client area leaves
  // out. The painting itself comes with the next paint message.
  RedrawWindow(edit, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
}

void WindowSkin::SetControlTextColor(HWND control, COLORREF color) {
  const bool isComboBox = platform::ClassNameOf(control) == "ComboBox";
  // A combo box shows its text in a child of class Edit, so the colour goes to that child. A
  // drop-down list has no such child, and then nothing is set.
  const HWND textShower = isComboBox ? FindWindowExA(control, nullptr, "Edit", nullptr) : control;
  if (textShower) kTextColorProperty.Set(textShower, color);
}

}  // namespace skin
