// A web page, shown by the system's web browser control. Where that control cannot be made, the
// viewer is a blank area and every operation does nothing.
#pragma once

#include <windows.h>

#include <exdisp.h>

#include "platform/ui/browser_events.h"
#include "platform/ui/unit.h"

namespace platform {

class HtmlViewer : public Unit, BrowserListener {
 public:
  struct Settings {
    Event<> onLoadStarted;
    Event<> onLoadComplete;
    std::function<bool()> onNewWindow;  // false refuses the window
    Event<> onMouseDown;                // the left button, anywhere in the page
  };

  HtmlViewer(UiWindow& parent, Bounds bounds, Settings settings);
  ~HtmlViewer() override { CloseBrowser(); }

  std::string Address() const;
  // Starts loading a web address or a file, and returns at once.
  void SetAddress(std::string_view address);
  // What a status bar would show, such as the link under the mouse. A page can set it at will.
  const std::string& StatusText() const { return statusText_; }

  // Where the control sends its events.
  IDispatch& EventSink() const { return *events_.Get(); }

  bool PreviewKey(MSG& key) override;

 private:
  LRESULT HandleMessage(const Message& message) override;

  void OnLoadStarted() override { Raise(settings_.onLoadStarted); }
  void OnLoadComplete() override { Raise(settings_.onLoadComplete); }
  void OnStatusText(std::string text) override { statusText_ = std::move(text); }
  bool OnNewWindow() override;

  void OpenBrowser();
  void ConnectEvents();
  void Activate(LONG verb);
  void FitBrowser();
  void CloseBrowser();

  Settings settings_;
  std::string statusText_;
  ComPtr<BrowserEvents> events_;
  ComPtr<IOleClientSite> site_;
  ComPtr<IWebBrowser2> browser_;
  ComPtr<IConnectionPoint> eventSource_;
  DWORD connection_ = 0;
};

}  // namespace platform
