#include "app/shell/memory_trim.h"

namespace app {
namespace {

constexpr UINT_PTR kTimerId = 0x7E1;
constexpr int kShortestIntervalMs = 1000;
constexpr int kDefaultIntervalMs = 3000;

void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) { ShrinkWorkingSet(); }

}  // namespace

void StartMemoryTrimTimer(HWND window, int intervalMs) {
  SetTimer(window, kTimerId, intervalMs < kShortestIntervalMs ? kDefaultIntervalMs : intervalMs,
           OnTick);
}

void ShrinkWorkingSet() {
  constexpr auto kAsFewAsPossible = static_cast<SIZE_T>(-1);
  SetProcessWorkingSetSize(GetCurrentProcess(), kAsFewAsPossible, kAsFewAsPossible);
}

}  // namespace app
