// An invisible unit that ticks on the UI thread.
#pragma once

#include "platform/ui/unit.h"

namespace platform {

class Timer : public Unit {
 public:
  struct Settings {
    int intervalMs = 0;
    Event<> onTick;
  };

  Timer(UiWindow& parent, Settings settings);

  // Starts the interval anew. Zero stops the timer.
  void SetInterval(int intervalMs);

 private:
  LRESULT HandleMessage(const Message& message) override;

  bool running_ = false;
  Event<> onTick_;
};

}  // namespace platform
