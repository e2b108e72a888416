/*
 * Gives an embedded control the one object it talks to as client site, in-place site and frame.
 * The control reaches each role through InterfaceFor, and asks GetWindowContext for its frame and
 * the area it may fill. The rest either agrees without doing anything or declines, so the control
 * gets no menus, tool space or container. All roles share one window handle, which is borrowed and
 * not destroyed here.
 */
#include "platform/ui/control_site.h"

#include "platform/com_object_base.h"
#include "platform/window.h"

namespace platform {
namespace {

class ControlSite final : public ComObjectBase<IOleClientSite, IOleInPlaceSite, IOleInPlaceFrame> {
 public:
  explicit ControlSite(HWND window) : window_(window) {}

  // IOleClientSite
  STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
  // An out pointer is set to null even on failure, as COM asks, so that the caller never releases
  // a stray value.
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override {
    *moniker = nullptr;
    return E_NOTIMPL;
  }
  STDMETHODIMP GetContainer(IOleContainer** container) override {
    *container = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow
  STDMETHODIMP GetWindow(HWND* window) override {
    *window = window_;
    return S_OK;
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IOleInPlaceSite
  STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnUIActivate() override { return S_OK; }
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* info) override {
    // The frame handed out is a counted reference that the caller releases; without this the
    // object could be destroyed while still in use.
    AddRef();
    *frame = this;
    *document = nullptr;
    *position = *clip = ClientRectOf(window_);
    *info = {.cb = info->cb, .hwndFrame = GetAncestor(window_, GA_ROOT)};
    return S_OK;
  }
  STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
  STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
  STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
  STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
  STDMETHODIMP OnPosRectChange(const RECT*) override { return S_OK; }

  // IOleInPlaceFrame
  STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
  // Refusing space here keeps the control from placing tool bars around the client area.
  STDMETHODIMP RequestBorderSpace(const RECT*) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP SetBorderSpace(const RECT*) override { return S_OK; }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
  STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return E_NOTIMPL; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
  STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
  // S_FALSE tells the control that the key was not used as an accelerator.
  STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

 private:
  // Each base has its own address within the object, so the cast must match the interface asked
  // for. IUnknown has to give the same pointer every time, and that is the client site's.
  IUnknown* InterfaceFor(REFIID id) override {
    if (id == IID_IUnknown || id == IID_IOleClientSite) return static_cast<IOleClientSite*>(this);
    // IOleWindow is a base of both the in-place site and the frame; the site answers for it, and
    // GetWindow gives the same handle either way.
    if (id == IID_IOleWindow || id == IID_IOleInPlaceSite) {
      return static_cast<IOleInPlaceSite*>(this);
    }
    if (id == IID_IOleInPlaceUIWindow || id == IID_IOleInPlaceFrame) {
      return static_cast<IOleInPlaceFrame*>(this);
    }
    return nullptr;
  }

  HWND window_;
};

}  // namespace

ComPtr<IOleClientSite> MakeControlSite(HWND window) {
  return MakeComObject<ControlSite>(window).As<IOleClientSite>();
}

}  // namespace platform
