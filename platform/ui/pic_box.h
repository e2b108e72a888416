// Shows a JPEG picture.
#pragma once

#include "platform/ui/unit.h"

namespace platform {

class PicBox : public PaintedUnit {
 public:
  enum class Border { None = 0, Line = 5 };

  struct Settings {
    ByteView picture;
    Event<> onMouseDown;
  };

  PicBox(UiWindow& parent, Bounds bounds, Settings settings);

  // Bytes that are no sound JPEG leave the box empty.
  void SetPicture(ByteView jpeg);
  void SetBorder(Border border);

 private:
  void Paint(HDC dc, const RECT& client) override;
  LRESULT HandleMessage(const Message& message) override;

  OwnedBitmap picture_;
  Border border_ = Border::None;
  Event<> onMouseDown_;
};

}  // namespace platform
