// Scripting a COM object by the names of its properties and methods. Texts are GBK on this side.
#pragma once

#include <windows.h>

#include <oaidl.h>
#include <oleauto.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/com_ptr.h"
#include "platform/handle.h"

namespace platform {

using OwnedBstr = Owned<BSTR, SysFreeString>;

OwnedBstr ToBstr(std::string_view text);
std::string FromBstr(BSTR text);

// Keeps COM initialised on this thread, as a single-threaded apartment. Every copy holds a count of
// its own, and must end on the thread that made it.
class ComApartment {
 public:
  ComApartment() : entered_(SUCCEEDED(CoInitialize(nullptr))) {}
  ComApartment(const ComApartment&) : ComApartment() {}
  ComApartment& operator=(const ComApartment&) { return *this; }
  ~ComApartment() {
    if (entered_) CoUninitialize();
  }

 private:
  bool entered_;
};

class ComObject;

// An argument or a result. What cannot be converted reads as empty, 0 or false.
class Variant {
 public:
  Variant() = default;
  Variant(bool value);
  Variant(int value);
  Variant(const std::string& text);
  Variant(const char*) = delete;  // it would become a bool
  Variant(Variant&& other) noexcept : value_(std::exchange(other.value_, {})) {}
  Variant& operator=(Variant&&) = delete;
  ~Variant() { VariantClear(&value_); }

  std::string AsText() const;
  int AsInteger() const;
  bool AsBoolean() const { return AsInteger() != 0; }
  ComObject AsObject() const;

 private:
  friend class ComObject;

  Variant ConvertedTo(VARTYPE type) const;

  VARIANT value_{};
};

// A shared reference. A call that fails, like any call on an empty reference, gives an empty
// result.
class ComObject {
 public:
  using Arguments = std::initializer_list<Variant>;

  ComObject() = default;
  explicit ComObject(IDispatch* object) : object_(object) {}
  static ComObject Create(const wchar_t* progId);

  explicit operator bool() const { return static_cast<bool>(object_); }

  Variant Get(const wchar_t* property, Arguments indexes = {}) const;
  void Set(const wchar_t* property, Variant value) const;
  Variant Call(const wchar_t* method, Arguments arguments = {}) const;

 private:
  Variant Invoke(const wchar_t* name, WORD kind, Arguments arguments) const;

  ComPtr<IDispatch> object_;
};

}  // namespace platform
