// The clock that the measures read.
#pragma once

#include <windows.h>

namespace bench {

// Milliseconds from some fixed moment, to a fraction of a microsecond.
inline double NowMs() {
  LARGE_INTEGER now{};
  LARGE_INTEGER frequency{};
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart) * 1000 / static_cast<double>(frequency.QuadPart);
}

}  // namespace bench
