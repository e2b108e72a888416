#include "app/shell/program.h"

#include <algorithm>
#include <optional>

#include "app/common/file_messages.h"
#include "app/shell/main_window.h"
#include "app/shell/splash_window.h"
#include "app/shell/top_windows.h"
#include "platform/text.h"
#include "platform/ui/message_loop.h"
#include "skin/core/module.h"
#include "skin/windows/window_skin.h"

namespace app {
namespace {

std::optional<skin::ImagePanel> formatBarPanel;
std::optional<skin::ImagePanel> backgroundDropPanel;

// Also after the main window has gone, when its last save failed: the editors went with it.
void TellFailureToWriter(platform::FailureKind kind) {
  const DWORD process = GetCurrentProcessId();
  const std::vector<TopWindow> windows = ListTopWindows();
  const bool deskOpen = std::ranges::any_of(windows, [&](const TopWindow& window) {
    return window.processId == process && platform::ToWide(window.className) == kMainWindowClass;
  });
  TellFailure(MainWindowOfProcess(process), kind, deskOpen);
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
