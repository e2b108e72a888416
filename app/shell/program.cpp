#include "app/shell/program.h"

#include <optional>

#include "app/common/file_messages.h"
#include "app/shell/splash_window.h"
#include "app/shell/top_windows.h"
#include "platform/ui/message_loop.h"
#include "skin/core/module.h"
#include "skin/windows/window_skin.h"

namespace app {
namespace {

std::optional<skin::ImagePanel> formatBarPanel;
std::optional<skin::ImagePanel> backgroundDropPanel;

void TellFailureToWriter(platform::FailureKind kind) {
  TellFailure(MainWindowOfProcess(GetCurrentProcessId()), kind);
}

}  // namespace

int ProgramEntry() {
  const platform::UiRuntime runtime;
  platform::SetFailureTeller(TellFailureToWriter);
  ConstructGlobals();
  skin::InitSkinModuleGlobals();
  ShowSplash();
  platform::RunMessageLoop();
  platform::Form::UnloadAll();
  DestroyGlobals();
  return 0;
}

void ConstructGlobals() {
  skin::ConstructGlobalWindowSkin();
  formatBarPanel.emplace();
  backgroundDropPanel.emplace();
}

void DestroyGlobals() {
  // The panels go first: GDI+ ends with the window skin.
  formatBarPanel.reset();
  backgroundDropPanel.reset();
  skin::DestroyGlobalWindowSkin();
}

skin::ImagePanel& FormatBarPanel() { return *formatBarPanel; }

skin::ImagePanel& BackgroundDropPanel() { return *backgroundDropPanel; }

}  // namespace app
