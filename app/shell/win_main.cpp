#include <windows.h>

#include "app/shell/program.h"
#include "platform/failure.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const int exitCode = platform::Guarded(app::ProgramEntry, 1);
  platform::TellNotedFailures();
  return exitCode;
}
