// A small web browser for research while writing. Its controls are in lookup_form.h.
#pragma once

#include <memory>
#include <string>

#include "app/common/skinned_form.h"

namespace app {

class LookupWindow : public SkinnedForm {
 public:
  LookupWindow(const Form& owner, std::string startPage);
  ~LookupWindow() override;

 private:
  struct Controls;

  void OnCreated() override;
  void OnSizeChanged() override;
  void OnClockTimer();
  void LayOut(int clockFromRight);

  void OnAddressKeyDown(int key);
  void OnHistoryClicked();
  void OnHistoryDoubleClick();
  void OnRevisitTimer();

  void OnLoadStarted();
  void OnLoadComplete();
  bool OnNewWindow();
  void OnBrowserMouseDown();

  const std::string startPage_;
  const std::unique_ptr<Controls> form_;
};

}  // namespace app
