// The pictures and texts that lie on an image panel, in its client coordinates.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/bytes.h"

namespace gp {
class GpGraphics;
}

namespace skin {

// A rectangle of which any part may be left out.
struct Place {
  std::optional<int> x{};
  std::optional<int> y{};
  std::optional<int> width{};
  std::optional<int> height{};

  // Takes what was left out from `rest`.
  RECT CompletedBy(const RECT& rest) const;
};

struct ImagePanelImageItem {
  platform::Bytes picture;
  RECT rect;

  void Draw(gp::GpGraphics& graphics) const;
};

enum class TextAlignment { Near, Centre, Far };

// What is left out keeps the item's value, except that its size is fitted to the text again.
struct PanelTextOptions {
  std::optional<int> x{};
  std::optional<int> y{};
  std::optional<int> width{};
  std::optional<int> height{};
  std::optional<std::string> face{};
  std::optional<int> size{};
  std::optional<COLORREF> color{};
  std::optional<int> style{};
  std::optional<TextAlignment> alignment{};
  std::optional<TextAlignment> lineAlignment{};
  std::optional<bool> halo{};
  std::optional<COLORREF> effectColor{};
  std::optional<bool> outlined{};
};

struct ImagePanelTextItem {
  std::string text;
  std::string face = "宋体";
  int size = 12;  // pixels
  int style = 0;  // GDI+ font style bits
  COLORREF color = 0;
  bool halo = false;
  bool outlined = false;  // wins over the halo
  COLORREF effectColor = 0xFFFFFF;
  TextAlignment alignment = TextAlignment::Near;
  TextAlignment lineAlignment = TextAlignment::Near;
  RECT rect{};

  void Apply(const PanelTextOptions& options);
  void Draw(gp::GpGraphics& graphics) const;
};

}  // namespace skin
