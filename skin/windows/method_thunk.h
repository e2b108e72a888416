// Gives a method of one object a plain function address, to put in front of a window's procedure
// with platform::Subclass. No code is made at run time: each signature has a fixed set of compiled
// entries, and a thunk borrows one of them.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>

#include "platform/handle.h"

namespace skin {

// Runs a scope with the default rounding, precision and exception masks, whatever the caller left.
class DefaultFloatingPoint : platform::Pinned {
 public:
  DefaultFloatingPoint();
  ~DefaultFloatingPoint();

 private:
  std::uint16_t x87Control_ = 0;
  unsigned sseControl_;
};

template <typename Signature>
class MethodThunk;

template <typename Result, typename... Arguments>
class MethodThunk<Result(Arguments...)> : platform::Pinned {
 public:
  using Entry = Result(CALLBACK*)(Arguments...);
  static constexpr std::size_t kEntryCount = 32;

  // The entry stays callable after the thunk is gone, since a window may outlive it. It then leads
  // to `afterwards`, or answers zero.
  template <typename Object>
  MethodThunk(Object& object, Result (Object::*method)(Arguments...), Entry afterwards = nullptr) {
    const std::scoped_lock lock(mutex_);
    // Entries are taken in turn, so that one just given back is the last to be used again.
    for (std::size_t tried = 0; tried < kEntryCount && index_ == kEntryCount; ++tried) {
      const std::size_t candidate = std::exchange(next_, (next_ + 1) % kEntryCount);
      if (!slots_[candidate].method) index_ = candidate;
    }
    if (index_ < kEntryCount) slots_[index_] = {&target_, afterwards};
    target_ = std::bind_front(method, &object);
  }

  ~MethodThunk() {
    const std::scoped_lock lock(mutex_);
    if (index_ < kEntryCount) slots_[index_].method = nullptr;
  }

  // Null when every entry of this signature was in use.
  Entry Address() const {
    static constexpr auto kEntries = MakeEntries(std::make_index_sequence<kEntryCount>());
    return index_ < kEntryCount ? kEntries[index_] : nullptr;
  }

 private:
  using Method = std::function<Result(Arguments...)>;

  struct Slot {
    const Method* method;
    Entry afterwards;
  };

  static Result Dispatch(std::size_t index, Arguments... arguments) {
    std::unique_lock lock(mutex_);
    const Slot slot = slots_[index];
    lock.unlock();
    if (!slot.method) return slot.afterwards ? slot.afterwards(arguments...) : Result();
    const DefaultFloatingPoint defaults;
    return (*slot.method)(arguments...);
  }

  // An exception goes on to the subclassing that called the entry, which stops it there and still
  // has the window handle the message.
  template <std::size_t kIndex>
  static Result CALLBACK Enter(Arguments... arguments) {
    return Dispatch(kIndex, arguments...);
  }

  template <std::size_t... kIndexes>
  static constexpr std::array<Entry, kEntryCount> MakeEntries(std::index_sequence<kIndexes...>) {
    return {&Enter<kIndexes>...};
  }

  static inline std::mutex mutex_;
  static inline std::array<Slot, kEntryCount> slots_{};
  static inline std::size_t next_ = 0;

  std::size_t index_ = kEntryCount;
  Method target_;
};

using WindowProcThunk = MethodThunk<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

}  // namespace skin
