// What the skin remembers of each control, one struct per family. Every one begins with `window`.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <vector>

#include "platform/handle.h"
#include "skin/controls/edit_lines.h"
#include "skin/controls/layout.h"
#include "skin/core/background_stamp.h"
#include "skin/core/font_spec.h"
#include "skin/core/memory_dc.h"

namespace skin {

// The ring around an edit or a list. Its picture is kept, since every repaint shows it again.
struct ControlFrame {
  // Everything that the picture depends on.
  struct Look {
    BackgroundStamp background;
    bool focused = false;
    bool hot = false;
    bool seeThrough = false;
    COLORREF accent = 0;

    bool operator==(const Look&) const = default;
  };

  bool focused = false;
  bool hot = false;
  MemoryDc picture;
  Look pictureLook;
};

struct EditSkinRecord {
  HWND window = nullptr;
  ControlFrame frame;
  bool leftButtonDown = false;
  bool painting = false;  // off screen, background included
  MemoryDc buffer;
  // From a key, a paste or a cut reaching the control until it has been handled, so that the change
  // it reports repaints only the lines that it redrew.
  std::optional<EditView> beforeChange;
  bool updateUnanswered = false;  // told that it is about to redraw, with no change reported yet
};

enum class ListKind { ListBox, OwnerDrawnListBox, DropList, ListView, TreeView, Fields };

struct ListSkinRecord {
  HWND window = nullptr;
  ListKind kind = ListKind::ListBox;
  ControlFrame frame;
  bool arrowKeyDown = false;
};

struct TrackbarSkinRecord {
  HWND window = nullptr;
  DWORD style = 0;  // at registration
  bool hot = false;
};

struct ProgressSkinRecord {
  HWND window = nullptr;
  bool vertical = false;
};

struct ComboSkinRecord {
  HWND window = nullptr;
  bool focused = false;
};

struct UpDownSkinRecord {
  HWND window = nullptr;
  bool horizontal = false;
  bool hot = false;
  UpDownHalf hotHalf = UpDownHalf::First;
  bool pressed = false;
  POINT lastClick{};  // where the left button last went down or up
};

// Items count from 1; 0 is none.
struct HeaderSkinRecord {
  HWND window = nullptr;
  bool hasButtons = false;
  FontSpec font;
  HIMAGELIST images = nullptr;  // stays the header's
  int hotItem = 0;
  int paintedHotItem = 0;
  int pressedItem = 0;
  bool mouseDown = false;
};

struct TransparentControlRecord {
  HWND window = nullptr;
  COLORREF keyColor = 0;
};

enum class StaticKind { Text, Bitmap, Icon };
enum class ImagePlacement { TopLeft, BottomRight, Centred, Stretched };

struct StaticSkinRecord {
  HWND window = nullptr;
  StaticKind kind = StaticKind::Text;
  ImagePlacement placement = ImagePlacement::TopLeft;
  FontSpec font;
};

// A child that is stretched from `top` down to the bottom of its parent on every resize.
struct DockedChildEntry {
  HWND window = nullptr;
  int top = 0;
};

struct ContainerSkinRecord {
  HWND window = nullptr;
  COLORREF fillColor = 0;  // 0 is no fill, so black cannot be one
  int fillAlpha = 0;
  bool border = false;
  bool needsRepaint = false;
  bool isGroupBox = false;
  bool painted = false;  // by the skin, rather than by its own procedure
  FontSpec font;
  std::vector<DockedChildEntry> dockedChildren;
};

// What a control's "Kj_dxjb" and "Kj_wtjb" name: the brush handed out for it and its bitmap. When
// these go, so do the properties that still name them, so that none is left naming a freed object.
class BrushNames {
 public:
  BrushNames() = default;
  BrushNames(HWND control, HBRUSH brush, HBITMAP bitmap);
  BrushNames(BrushNames&& other) noexcept;
  BrushNames& operator=(BrushNames&& other) noexcept;
  ~BrushNames();

 private:
  void TakeOff();

  HWND control_ = nullptr;
  HBRUSH brush_ = nullptr;
  HBITMAP bitmap_ = nullptr;
};

// The veiled background of a control's client area, and the pattern brush made of it for the
// control-colour messages. Both are kept for as long as the stamp holds.
struct ControlBrush {
  MemoryDc background;
  platform::OwnedBrush brush;
  BackgroundStamp stamp;
  BrushNames names;  // last, so that the names go before what they name
};

}  // namespace skin
