// A copy of a control's background stays good for as long as its stamp stays the same.
#pragma once

namespace skin {

struct BackgroundStamp {
  unsigned generation = 0;  // never 0 in a real stamp
  int x = 0;                // the control's place and client size in its top-level window
  int y = 0;
  int clientX = 0;
  int clientY = 0;
  int width = 0;
  int height = 0;
  int veilAlpha = 0;

  bool operator==(const BackgroundStamp&) const = default;
};

}  // namespace skin
