#include <windows.h>

#include "app/shell/program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return app::ProgramEntry(); }
