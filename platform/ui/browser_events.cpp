#include "platform/ui/browser_events.h"

#include <exdisp.h>
#include <exdispid.h>

#include "platform/com.h"
#include "platform/failure.h"

namespace platform {
namespace {

// Arguments arrive last first. One that is missing or of another type is null.
const VARIANT* ArgumentAt(const DISPPARAMS& arguments, UINT index, VARTYPE type) {
  if (index >= arguments.cArgs) return nullptr;
  const VARIANT& argument = arguments.rgvarg[arguments.cArgs - 1 - index];
  return argument.vt == type ? &argument : nullptr;
}

std::string TextIn(const DISPPARAMS& arguments) {
  const VARIANT* text = ArgumentAt(arguments, 0, VT_BSTR);
  return text ? FromBstr(text->bstrVal) : std::string();
}

// Each event that we refuse has its "cancel" flag in second place.
void Refuse(const DISPPARAMS& arguments) {
  const VARIANT* cancel = ArgumentAt(arguments, 1, VT_BOOL | VT_BYREF);
  if (cancel) *cancel->pboolVal = VARIANT_TRUE;
}

}  // namespace

STDMETHODIMP BrowserEvents::Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments,
                                   VARIANT*, EXCEPINFO*, UINT*) {
  if (!listener_ || !arguments) return S_OK;
  return Guarded([&] { return Dispatch(event, *arguments); }, S_OK);
}

HRESULT BrowserEvents::Dispatch(DISPID event, DISPPARAMS& arguments) {
  switch (event) {
    case DISPID_DOWNLOADBEGIN: listener_->OnLoadStarted(); break;
    case DISPID_DOCUMENTCOMPLETE: listener_->OnLoadComplete(); break;
    case DISPID_STATUSTEXTCHANGE: listener_->OnStatusText(TextIn(arguments)); break;
    case DISPID_NEWWINDOW2:
    case DISPID_NEWWINDOW3:
      if (!listener_->OnNewWindow()) Refuse(arguments);
      break;
    // A script that closed its window would take the control along and leave the viewer dead.
    case DISPID_WINDOWCLOSING: Refuse(arguments); break;
    default: break;
  }
  return S_OK;
}

IUnknown* BrowserEvents::InterfaceFor(REFIID id) {
  const bool known = id == IID_IUnknown || id == IID_IDispatch || id == DIID_DWebBrowserEvents2;
  return known ? this : nullptr;
}

}  // namespace platform
