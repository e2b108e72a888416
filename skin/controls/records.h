// What the skin remembers of each control, one struct per family. Every one begins with `window`.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/handle.h"
#include "skin/core/font_spec.h"
#include "skin/core/memory_dc.h"

namespace skin {

struct EditSkinRecord {
  HWND window = nullptr;
};

struct ListSkinRecord {
  HWND window = nullptr;
};

struct TrackbarSkinRecord {
  HWND window = nullptr;
};

struct ProgressSkinRecord {
  HWND window = nullptr;
};

struct ComboSkinRecord {
  HWND window = nullptr;
};

struct UpDownSkinRecord {
  HWND window = nullptr;
};

struct HeaderSkinRecord {
  HWND window = nullptr;
};

struct TransparentControlRecord {
  HWND window = nullptr;
};

struct StaticSkinRecord {
  HWND window = nullptr;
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

// The pattern brush handed out for a child's control-colour messages, and the picture behind it.
struct ControlBrush {
  MemoryDc background;
  platform::OwnedBrush brush;
};

}  // namespace skin
