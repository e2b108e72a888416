/*
 * Stores the typed template under the group that is in use when the writer confirms, and closes
 * the window only after the file has been saved.
 */
#include "app/cards/template_edit_window.h"

#include "app/cards/template_edit_form.h"
#include "app/cards/told_ini.h"
#include "skin/windows/window_skin.h"

namespace app {

TemplateEditWindow::TemplateEditWindow(std::string templateFile,
                                       std::function<CardGroup()> groupInUse)
    : SkinnedForm({.width = 357, .height = 280}),
      templateFile_(std::move(templateFile)),
      groupInUse_(std::move(groupInUse)),
      form_(std::make_unique<Controls>(*this)) {}

// Stands here because unique_ptr needs the complete Controls to delete it.
TemplateEditWindow::~TemplateEditWindow() = default;

void TemplateEditWindow::OnCreated() { skin::GlobalWindowSkin().SkinWindow(Handle()); }

// A template that could not be saved stays on the screen.
void TemplateEditWindow::OnOkClicked() {
  const auto write = [this](platform::IniFile& file) {
    // Replaces this group's template and leaves the other groups' entries alone.
    WriteTemplate(file, groupInUse_(), form_->编辑框1.Text());
  };
  if (ChangeOrTell(Handle(), templateFile_, write)) Close();
}

}  // namespace app
