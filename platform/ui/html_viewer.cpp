#include "platform/ui/html_viewer.h"

#include "platform/com.h"
#include "platform/ui/control_site.h"
#include "platform/window.h"

namespace platform {

HtmlViewer::HtmlViewer(UiWindow& parent, Bounds bounds, Settings settings)
    : Unit(parent, bounds, {L"VelorinHtmlViewer", WS_TABSTOP | WS_CLIPCHILDREN}),
      settings_(std::move(settings)),
      events_(MakeComObject<BrowserEvents>(static_cast<BrowserListener&>(*this))),
      site_(MakeControlSite(Handle())) {
  if (Exists()) OpenBrowser();
}

std::string HtmlViewer::Address() const {
  BSTR address = nullptr;
  if (!browser_ || FAILED(browser_->get_LocationURL(&address))) return {};
  return FromBstr(OwnedBstr(address).Get());
}

void HtmlViewer::SetAddress(std::string_view address) {
  // The control may handle messages before it returns, and one of them may close the form.
  const ComPtr<IWebBrowser2> browser = browser_;
  VARIANT none{};
  if (browser) browser->Navigate(ToBstr(address).Get(), &none, &none, &none, &none);
}

// Tab, Delete, Ctrl+C and the like work in a page only when the control sees them first.
bool HtmlViewer::PreviewKey(MSG& key) {
  const auto active = browser_.As<IOleInPlaceActiveObject>();
  return active && active->TranslateAccelerator(&key) == S_OK;
}

LRESULT HtmlViewer::HandleMessage(const Message& message) {
  switch (message.id) {
    case WM_ERASEBKGND: {
      const RECT client = ClientRectOf(Handle());
      return FillRect(reinterpret_cast<HDC>(message.wParam), &client,
                      GetSysColorBrush(COLOR_WINDOW));
    }
    case WM_SIZE: FitBrowser(); break;
    case WM_SETFOCUS: Activate(OLEIVERB_UIACTIVATE); break;
    case WM_LBUTTONDOWN: Raise(settings_.onMouseDown); break;
    case WM_PARENTNOTIFY:
      if (LOWORD(message.wParam) == WM_LBUTTONDOWN) Raise(settings_.onMouseDown);
      break;
    case WM_DESTROY: CloseBrowser(); break;
    default: break;
  }
  return Unit::HandleMessage(message);
}

bool HtmlViewer::OnNewWindow() {
  return OwningForm().IsLoaded() && (!settings_.onNewWindow || settings_.onNewWindow());
}

void HtmlViewer::OpenBrowser() {
  CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IWebBrowser2,
                   reinterpret_cast<void**>(browser_.Receive()));
  const auto object = browser_.As<IOleObject>();
  if (!object) return;
  object->SetClientSite(site_.Get());
  Activate(OLEIVERB_INPLACEACTIVATE);
  browser_->put_Silent(VARIANT_TRUE);  // no dialogs for errors in a page's scripts
  ConnectEvents();
}

void HtmlViewer::ConnectEvents() {
  const auto sources = browser_.As<IConnectionPointContainer>();
  if (sources) sources->FindConnectionPoint(DIID_DWebBrowserEvents2, eventSource_.Receive());
  if (eventSource_) eventSource_->Advise(events_.Get(), &connection_);
}

void HtmlViewer::Activate(LONG verb) {
  const RECT client = ClientRectOf(Handle());
  const auto object = browser_.As<IOleObject>();
  if (object) object->DoVerb(verb, nullptr, site_.Get(), 0, Handle(), &client);
}

void HtmlViewer::FitBrowser() {
  const RECT client = ClientRectOf(Handle());
  const auto object = browser_.As<IOleInPlaceObject>();
  if (object) object->SetObjectRects(&client, &client);
}

void HtmlViewer::CloseBrowser() {
  events_->Disconnect();
  if (const auto source = std::exchange(eventSource_, {})) source->Unadvise(connection_);
  const ComPtr<IWebBrowser2> browser = std::exchange(browser_, {});
  const auto object = browser.As<IOleObject>();
  if (!object) return;
  browser->Stop();
  object->Close(OLECLOSE_NOSAVE);
  object->SetClientSite(nullptr);
}

}  // namespace platform
