// The pictures and texts that lie on an image panel, in its client coordinates.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "skin/core/picture.h"
#include "skin/core/text_drawing.h"

namespace skin {

// A rectangle of which any part may be left out.
struct Place {
  std::optional<int> x{};
  std::optional<int> y{};
  std::optional<int> width{};
  std::optional<int> height{};

  // Takes what was left out from `rest`.
  RECT CompletedBy(const RECT& rest) const;
  // As above, with the picture lying in the top left corner.
  RECT CompletedBy(const Picture& picture) const;
};

struct ImagePanelImageItem {
  Picture picture;
  RECT rect;

  void Draw(gp::GpGraphics& graphics) const;
};

// What is left out keeps the item's value, except that its size is fitted to the text again.
struct PanelTextOptions {
  std::optional<int> x{};
  std::optional<int> y{};
  std::optional<int> width{};
  std::optional<int> height{};
  std::optional<std::string> face{};
  std::optional<int> size{};  // pixels
  std::optional<COLORREF> color{};
  std::optional<int> style{};  // GDI+ font style bits
  std::optional<gp::StringAlignment> alignment{};
  std::optional<gp::StringAlignment> lineAlignment{};
  std::optional<bool> halo{};
  std::optional<COLORREF> effectColor{};
  std::optional<bool> outlined{};
};

struct ImagePanelTextItem {
  std::string text;
  TextStyle style{};
  bool halo = false;
  bool outlined = false;  // wins over the halo
  COLORREF effectColor = RGB(255, 255, 255);
  RECT rect{};

  void Apply(const PanelTextOptions& options);
  void Draw(gp::GpGraphics& graphics) const;
};

}  // namespace skin
