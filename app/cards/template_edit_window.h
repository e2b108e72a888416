// The window in which a group's template is typed. It has no owner and can outlive the info window.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/cards/card_files.h"
#include "app/common/skinned_form.h"

namespace app {

class TemplateEditWindow : public SkinnedForm {
 public:
  // The group is asked for at the moment of saving.
  TemplateEditWindow(std::string templateFile, std::function<CardGroup()> groupInUse);
  ~TemplateEditWindow() override;

 private:
  struct Controls;

  void OnCreated() override;
  void OnOkClicked();

  const std::string templateFile_;
  const std::function<CardGroup()> groupInUse_;
  const std::unique_ptr<Controls> form_;
};

}  // namespace app
