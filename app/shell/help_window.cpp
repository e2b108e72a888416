#include "app/shell/help_window.h"

namespace app {

HelpWindow::HelpWindow(const Form& owner, std::string document)
    : Form({.className = L"VelorinHelp",
            .width = 783,
            .height = 561,
            .owner = &owner,
            .inTaskbar = false}),
      document_(std::move(document)),
      超文本浏览框1(*this, {0, 0, 784, 560}, {}) {}

void HelpWindow::OnCreated() { 超文本浏览框1.SetAddress(document_); }

}  // namespace app
