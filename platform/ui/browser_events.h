// Receives the events of the web browser control and passes on those that the program uses.
#pragma once

#include <windows.h>

#include <oaidl.h>

#include <string>

#include "platform/com_object_base.h"

namespace platform {

class BrowserListener {
 public:
  virtual void OnLoadStarted() = 0;
  virtual void OnLoadComplete() = 0;
  virtual void OnStatusText(std::string text) = 0;
  // False refuses the window.
  virtual bool OnNewWindow() = 0;

 protected:
  ~BrowserListener() = default;
};

class BrowserEvents final : public ComObjectBase<IDispatch> {
 public:
  explicit BrowserEvents(BrowserListener& listener) : listener_(&listener) {}

  // The control may hold on to this object for longer than the listener lives.
  void Disconnect() { listener_ = nullptr; }

  STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                      UINT*) override;

 private:
  IUnknown* InterfaceFor(REFIID id) override;
  HRESULT Dispatch(DISPID event, DISPPARAMS& arguments);

  BrowserListener* listener_;
};

}  // namespace platform
