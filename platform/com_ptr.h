// One counted reference to a COM interface.
#pragma once

#include <windows.h>

#include <unknwn.h>

#include <utility>

namespace platform {

template <typename Interface>
class ComPtr {
 public:
  ComPtr() = default;
  // Adds a reference of its own.
  explicit ComPtr(Interface* object) : object_(object) {
    if (object_) object_->AddRef();
  }
  ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
  ComPtr(ComPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~ComPtr() { Reset(); }

  Interface* Get() const { return object_; }
  Interface* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

  void Reset() {
    if (Interface* old = std::exchange(object_, nullptr)) old->Release();
  }

  // The address for a call that hands out a new reference.
  Interface** Receive() {
    Reset();
    return &object_;
  }

  // Another interface of the same object; empty when it has none such.
  template <typename Other>
  ComPtr<Other> As() const {
    ComPtr<Other> other;
    if (object_) {
      object_->QueryInterface(__uuidof(Other), reinterpret_cast<void**>(other.Receive()));
    }
    return other;
  }

 private:
  Interface* object_ = nullptr;
};

}  // namespace platform
