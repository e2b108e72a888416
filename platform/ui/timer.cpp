#include "platform/ui/timer.h"

namespace platform {

constexpr UINT_PTR kTimerId = 1;

Timer::Timer(UiWindow& parent, Settings settings)
    : Unit(parent, {}, {.className = L"VelorinTimer"}, {.hidden = true}),
      onTick_(std::move(settings.onTick)) {
  SetInterval(settings.intervalMs);
}

void Timer::SetInterval(int intervalMs) {
  if (!Exists()) return;
  running_ = intervalMs > 0;
  if (running_) {
    SetTimer(Handle(), kTimerId, static_cast<UINT>(intervalMs), nullptr);
  } else {
    KillTimer(Handle(), kTimerId);
  }
}

LRESULT Timer::HandleMessage(const Message& message) {
  if (message.id == WM_TIMER && running_) Raise(onTick_);
  return Unit::HandleMessage(message);
}

}  // namespace platform
