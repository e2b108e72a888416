// A caption written straight over whatever lies behind it.
#pragma once

#include "platform/ui/unit.h"

namespace platform {

class TransLabel : public PaintedUnit {
 public:
  // What happens to a caption that is wider than the label.
  enum class Overflow { Clip, Wrap, Widen };

  struct Settings {
    std::string_view caption;
    bool hidden = false;
    Overflow overflow = Overflow::Clip;
  };

  TransLabel(UiWindow& parent, Bounds bounds, Settings settings);

  void SetText(std::string_view text) override;

 private:
  void Paint(HDC dc, const RECT& client) override;
  LRESULT HandleMessage(const Message& message) override;

  Overflow overflow_;
};

}  // namespace platform
