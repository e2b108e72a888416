// Keeps GDI+ alive under a painter while another thread ends the program.
#pragma once

#include "platform/handle.h"

namespace skin {

// Held for the length of one painting. Whoever is refused must not touch GDI+.
class PaintPermit : platform::Pinned {
 public:
  PaintPermit();
  ~PaintPermit();

  explicit operator bool() const { return granted_; }

 private:
  bool granted_;
};

void AllowPainting();
// Refuses every new permit and waits for those that are out. False when one did not come back.
[[nodiscard]] bool StopPainting();

}  // namespace skin
