// Gives a variable a value for as long as a scope lasts, and its old value back when the scope
// ends, also when an exception ends it: a flag left raised by a handler that stopped halfway would
// otherwise stay raised for the rest of the run.
#pragma once

#include <utility>

#include "platform/handle.h"

namespace platform {

template <typename Value>
class [[nodiscard]] ScopedValue : Pinned {
 public:
  ScopedValue(Value& variable, Value value)
      : variable_(variable), old_(std::exchange(variable, std::move(value))) {}
  ~ScopedValue() { variable_ = std::move(old_); }

  const Value& Old() const { return old_; }

 private:
  Value& variable_;
  Value old_;
};

}  // namespace platform
