// Units that are the parents of other units.
#pragma once

#include "platform/ui/unit.h"

namespace platform {

class GroupBox : public Unit {
 public:
  GroupBox(UiWindow& parent, Bounds bounds)
      : Unit(parent, bounds, {L"Button", BS_GROUPBOX, WS_EX_CONTROLPARENT}) {}

 private:
  LRESULT HandleMessage(const Message& message) override;
};

// A bare surface, for someone else to paint on.
class DrawPanel : public PaintedUnit {
 public:
  DrawPanel(UiWindow& parent, Bounds bounds)
      : PaintedUnit(parent, bounds, {L"VelorinDrawPanel", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT}) {}

 private:
  void Paint(HDC, const RECT&) override {}
};

}  // namespace platform
