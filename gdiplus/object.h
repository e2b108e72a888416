// What all the drawing classes share. Each is the move-only owner of at most one native GDI+
// object.
//
// An operation that acts returns whether it succeeded; one that reads a value gives zero when it
// fails. An empty wrapper reaches GDI+ as null: where an argument is optional it means "none", and
// elsewhere the operation fails and draws nothing. Painters may therefore ignore results. A name
// ending in I is the integer twin of an operation, and one ending in W takes UTF-16 in place of
// GBK.
//
// GDI+ must be running for as long as any wrapper holds an object.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "gdiplus/types.h"
#include "platform/handle.h"

namespace gp {

// The status of this thread's latest operation. Releasing an object by replacing it or by leaving
// its scope does not count as one, so a temporary brush cannot hide why a fill failed.
extern constinit thread_local Status LastGdiplusStatus;

// Stores a status and tells whether it is Ok.
bool Record(Status status);

// Makes every call, in order, even after one has failed, and tells whether all succeeded. The
// status left behind is that of the first failure, so a later call that works cannot hide it.
template <typename... Calls>
bool EachOf(Calls&&... calls) {
  bool succeeded = true;
  Status first = Ok;
  const auto make = [&](auto& call) {
    if (call() || !succeeded) return;
    succeeded = false;
    first = LastGdiplusStatus;
  };
  (make(calls), ...);
  if (!succeeded) LastGdiplusStatus = first;
  return succeeded;
}

std::wstring TextToWide(std::string_view text);
// Null gives the empty text.
std::string WideToText(const wchar_t* text);

template <typename Native, auto kRelease>
class GpObject {
 public:
  Native* GetNativeHandle() const { return native_.Get(); }
  // Takes the object over and releases the one held before.
  void SetNativeHandle(Native* native) { native_.Reset(native); }
  explicit operator bool() const { return static_cast<bool>(native_); }

  // An empty wrapper gives false and leaves the status alone.
  bool Delete() { return native_ && Record(kRelease(native_.Detach())); }

  static void* Alloc(std::size_t size) { return Gdiplus::DllExports::GdipAlloc(size); }
  static void Free(void* memory) { Gdiplus::DllExports::GdipFree(memory); }

 protected:
  GpObject() = default;

 private:
  platform::Owned<Native*, kRelease> native_;
};

}  // namespace gp
