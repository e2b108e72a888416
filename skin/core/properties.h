// The window properties that lead from a window to its skin data.
#pragma once

#include <windows.h>

#include <type_traits>

#include "platform/ui/subclass.h"

namespace skin {

// The skin's own window properties. They are set on the window and read from a copy that the skin
// keeps, which is right as long as only the skin sets them.
HANDLE ReadProperty(HWND window, const char* name);
void WriteProperty(HWND window, const char* name, HANDLE value);
void EraseProperty(HWND window, const char* name);
// For WM_NCDESTROY, once the window's procedures have seen it: the system drops the window's
// properties, and the copies go with them.
void ForgetProperties(HWND window);

// One named property and the type of its value. A window that lacks it reads as 0.
template <typename Value>
struct Property {
  const char* name;

  Value Of(HWND window) const {
    const auto bits = reinterpret_cast<UINT_PTR>(ReadProperty(window, name));
    if constexpr (std::is_pointer_v<Value>) {
      return reinterpret_cast<Value>(bits);
    } else {
      return static_cast<Value>(bits);
    }
  }

  void Set(HWND window, Value value) const {
    if constexpr (std::is_pointer_v<Value>) {
      WriteProperty(window, name, reinterpret_cast<HANDLE>(value));
    } else {
      WriteProperty(window, name, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(value)));
    }
  }

  void Remove(HWND window) const { EraseProperty(window, name); }
};

// What a subclassed window carries. Indexes are 1-based.
struct SubclassProperties {
  const platform::Subclass* subclass;
  // What the subclassing replaced, for anyone who reads the window; the skin hands on through
  // `subclass`.
  Property<WNDPROC> previousProc;
  // A control's place in its family's list; a top-level window's place in the list of records.
  Property<int> index;
  // The place of the record that a control belongs to.
  Property<int> ownerIndex;
};

inline constexpr platform::Subclass kSkinSubclass{"Hw"};
inline constexpr SubclassProperties kSkinProperties{
    &kSkinSubclass, {"Hw_hProc"}, {"Hw_lbID"}, {"Hw_FuID"}};
// A set of their own lets a transparent-background control belong to another family as well.
inline constexpr platform::Subclass kTransparentSubclass{"Kj"};
inline constexpr SubclassProperties kTransparentProperties{
    &kTransparentSubclass, {"Kj_hProc"}, {"Kj_lbID"}, {"Kj_FuID"}};

inline constexpr Property<COLORREF> kTextColorProperty{"Kj_Ztys"};
// The pattern brush last handed out for a control, and the bitmap it was made from.
inline constexpr Property<HBRUSH> kBrushProperty{"Kj_dxjb"};
inline constexpr Property<HBITMAP> kBrushBitmapProperty{"Kj_wtjb"};

// A top-level window's back-buffer bitmap, and the object that it displaced from its DC.
inline constexpr Property<HBITMAP> kBackBufferBitmapProperty{"Ck_wtjbdx"};
inline constexpr Property<HGDIOBJ> kBackBufferDisplacedProperty{"Ck_Ycjdx"};

// A background panel paints a picture of its own and lets its children show it.
inline constexpr Property<bool> kIsBackgroundPanelProperty{"Wxk_Zpf"};
inline constexpr Property<HDC> kPanelPictureProperty{"Wxk_Cj"};
// On a container or a panel: the nearest background panel above it.
inline constexpr Property<HWND> kPanelAboveProperty{"Mb_zpf"};

}  // namespace skin
