// Combo boxes. The skin paints the face, the border and the drop button, and leaves the areas of
// the edit and of a simple combo box's list to them.
#pragma once

#include <windows.h>

namespace skin {

struct SkinWindowRecord;

inline constexpr char kDropListClass[] = "ComboLBox";

// The edits come first. The one inside a combo box is skinned only when controls are see-through.
void SkinEditsAndComboBoxes(SkinWindowRecord& record, HWND parent);

}  // namespace skin
