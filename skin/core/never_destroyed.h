// For process-wide state that another thread, or the destructor of another global, may still reach
// while the process ends.
#pragma once

#include <cstddef>
#include <new>

namespace skin {

// The one object of its type. It is made on first use and its destructor never runs.
template <typename State>
State& NeverDestroyed() {
  alignas(State) static std::byte storage[sizeof(State)];
  static State* const state = new (storage) State();
  return *state;
}

}  // namespace skin
