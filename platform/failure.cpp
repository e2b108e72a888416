#include "platform/failure.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <mutex>
#include <new>

namespace platform {
namespace {

FailureKind KindOfCurrent() noexcept {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return FailureKind::OutOfMemory;
  } catch (...) {
    return FailureKind::Other;
  }
}

struct Failures {
  std::mutex lock;
  std::array<bool, 2> noted{};
  std::array<bool, 2> told{};
  FailureTeller teller = nullptr;
  DWORD tellingThread = 0;
  bool telling = false;
  std::atomic<bool> pending = false;
};

Failures& TheFailures() {
  static auto* const failures = new Failures;  // a failure can come during the exit
  return *failures;
}

}  // namespace

void NoteFailure() noexcept {
  const auto kind = static_cast<std::size_t>(KindOfCurrent());
  Failures& failures = TheFailures();
  DWORD wake = 0;
  {
    const std::scoped_lock held(failures.lock);
    if (failures.told[kind] || failures.noted[kind]) return;
    failures.noted[kind] = true;
    failures.pending = true;
    wake = failures.tellingThread;
  }
  // A failure on another thread is told as soon as the loop has a message to see.
  if (wake && wake != GetCurrentThreadId()) PostThreadMessageW(wake, WM_NULL, 0, 0);
}

void SetFailureTeller(FailureTeller teller) {
  Failures& failures = TheFailures();
  const std::scoped_lock held(failures.lock);
  failures.teller = teller;
  failures.tellingThread = teller ? GetCurrentThreadId() : 0;
}

void TellNotedFailures() {
  Failures& failures = TheFailures();
  if (!failures.pending) return;
  std::array<bool, 2> toTell{};
  FailureTeller teller = nullptr;
  {
    const std::scoped_lock held(failures.lock);
    // A box that tells runs a loop of its own, in which another failure may be noted.
    if (!failures.teller || failures.telling) return;
    teller = failures.teller;
    for (std::size_t kind = 0; kind < toTell.size(); ++kind) {
      toTell[kind] = std::exchange(failures.noted[kind], false);
      failures.told[kind] = failures.told[kind] || toTell[kind];
    }
    failures.pending = false;
    failures.telling = true;
  }
  for (std::size_t kind = 0; kind < toTell.size(); ++kind) {
    if (toTell[kind]) Guarded([&] { teller(static_cast<FailureKind>(kind)); });
  }
  const std::scoped_lock held(failures.lock);
  failures.telling = false;
}

}  // namespace platform
