// The places where the system calls into the program (window and hook procedures, timers, thread
// bodies, COM methods of our objects) are boundaries: an exception that reaches one is caught
// there, the program goes on, and the writer is told that what they were doing failed.
#pragma once

#include <exception>
#include <type_traits>
#include <utility>

namespace platform {

// Call inside a catch block: keeps the failure for the teller. Never throws.
void NoteFailure() noexcept;

// Runs the body. An exception ends it there, is noted, and `failed` is the result.
template <typename Body, typename Result = std::invoke_result_t<Body&>>
requires(!std::is_void_v<Result>) Result Guarded(Body&& body, Result failed = Result())
noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    NoteFailure();
    return failed;
  }
}

template <typename Body>
requires std::is_void_v<std::invoke_result_t<Body&>>
void Guarded(Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (...) {
    NoteFailure();
  }
}

enum class FailureKind { OutOfMemory, Other };

// Who tells the writer. It is called on the thread that set it, from its message loop between two
// messages, and never from inside a window procedure.
using FailureTeller = void (*)(FailureKind kind);
void SetFailureTeller(FailureTeller teller);

// For the message loop: tells what was noted since. Each kind of failure is told once in a run,
// since one that a paint or a mouse move meets would come back with every message.
void TellNotedFailures();

}  // namespace platform
