// The IUnknown of a COM object that we implement.
#pragma once

#include <windows.h>

#include <unknwn.h>

#include "platform/com_ptr.h"
#include "platform/handle.h"

namespace platform {

// The object lives on the heap, on one thread, and ends with its last reference.
template <typename... Interfaces>
class ComObjectBase : public Interfaces..., Pinned {
 public:
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }

  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    *object = InterfaceFor(id);
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }

 protected:
  virtual ~ComObjectBase() = default;

  // Null for an interface that the object does not have.
  virtual IUnknown* InterfaceFor(REFIID id) = 0;

 private:
  ULONG references_ = 0;
};

template <typename Object, typename... Arguments>
ComPtr<Object> MakeComObject(Arguments&&... arguments) {
  return ComPtr<Object>(new Object(std::forward<Arguments>(arguments)...));
}

}  // namespace platform
