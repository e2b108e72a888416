// What all control families share: finding the controls, registering them, getting from a window to
// its entry, passing messages on, and the hover rule.
#pragma once

#include <windows.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "skin/core/properties.h"
#include "skin/core/record_list.h"

namespace skin {

// A family is named by its list: &SkinWindowRecord::edits.
template <typename Entry>
using Family = FamilyList<Entry> SkinWindowRecord::*;

template <typename Entry>
inline constexpr const SubclassProperties& kPropertiesOf =
    std::is_same_v<Entry, TransparentControlRecord> ? kTransparentProperties : kSkinProperties;

// A control's entry with the record that holds it, or nothing. It keeps the memory of both valid,
// whatever becomes of the window.
template <typename Entry>
struct SkinnedControl {
  RecordPtr record;
  Entry* entry = nullptr;
  int index = 0;  // 1-based, in the family's list

  explicit operator bool() const { return entry != nullptr; }
  Entry* operator->() const { return entry; }
  Entry& operator*() const { return *entry; }
};

// The direct children that a pass looks at: none while the skinning of controls is switched off.
std::vector<HWND> ChildrenToSkin(HWND parent, const char* className);

// The 1-based position of the window's entry, or 0.
template <typename Entry>
int IndexInFamily(const FamilyList<Entry>& list, HWND window) {
  int index = 0;
  for (const Entry& entry : list) {
    ++index;
    if (entry.window == window) return index;
  }
  return 0;
}

// Subclasses `entry.window` and appends the entry to its family. Null, and nothing done, for a
// control that is registered already.
template <typename Entry>
Entry* RegisterControl(SkinWindowRecord& record, Family<Entry> family, Entry entry, WNDPROC proc) {
  const HWND window = entry.window;
  if (!Subclass(record, window, proc, kPropertiesOf<Entry>)) return nullptr;
  FamilyList<Entry>& list = record.*family;
  list.push_back(std::move(entry));
  kPropertiesOf<Entry>.index.Set(window, static_cast<int>(list.size()));
  return &list.back();
}

// The checked look-up. Gives nothing unless the window's properties lead to an entry of this family
// that is the window's own; a procedure then passes its message on.
template <typename Entry>
SkinnedControl<Entry> FindControl(HWND window, Family<Entry> family) {
  RecordPtr record = RecordNamedBy(window, kPropertiesOf<Entry>);
  if (!record) return {};
  FamilyList<Entry>& list = (*record).*family;
  const int index = kPropertiesOf<Entry>.index.Of(window);
  if (index < 1 || index > std::ssize(list) || list[index - 1].window != window) return {};
  return {std::move(record), &list[index - 1], index};
}

// For WM_NCDESTROY: the entry keeps its place, so that the others keep their indexes, and lets go
// of all it held.
template <typename Entry>
void ForgetControl(const SkinnedControl<Entry>& control) {
  const HWND window = control->window;
  *control.entry = Entry{};
  ForgetSubclassing(*control.record, window);
}

// Calls the procedure that the skin's replaced. It works without a record.
LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
               const SubclassProperties& properties = kSkinProperties);

// The text that a WM_SETTEXT carries. A null pointer is the empty text.
std::string TextParameter(LPARAM lParam);

// For WM_MOUSEMOVE: asks for the WM_MOUSELEAVE and makes the control its window's hot one. True
// when it was not that before, and so has to be painted hot now.
[[nodiscard]] bool TrackHover(SkinWindowRecord& record, HWND control, int index,
                              HoverFamily family);

template <typename Entry>
[[nodiscard]] bool TrackHover(const SkinnedControl<Entry>& control, HoverFamily family) {
  return TrackHover(*control.record, control->window, control.index, family);
}

// For WM_MOUSELEAVE: no control is hot, so the next mouse move paints one hot again.
template <typename Entry>
void EndHover(const SkinnedControl<Entry>& control) {
  control.record->hotControlIndex = 0;
}

}  // namespace skin
