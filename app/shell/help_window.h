// The user guide in a bare window, which Esc closes.
#pragma once

#include <string>

#include "platform/ui/form.h"
#include "platform/ui/html_viewer.h"

namespace app {

class HelpWindow : public platform::Form {
 public:
  HelpWindow(const Form& owner, std::string document);

 private:
  void OnCreated() override;
  LRESULT HandleMessage(const platform::Message& message) override;
  void OnLeft(HWND activated);
  void OnTakeBackKeyboard();

  const std::string document_;
  bool tookBackKeyboard_ = false;
  ULONGLONG openedAt_ = 0;
  platform::HtmlViewer 超文本浏览框1;
};

}  // namespace app
