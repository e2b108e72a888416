#include "app/shell/memory_trim.h"

#include "platform/working_set.h"

namespace app {
namespace {

constexpr UINT_PTR kTimerId = 0x7E1;
constexpr int kShortestIntervalMs = 1000;
constexpr int kDefaultIntervalMs = 3000;

void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) { platform::ShrinkWorkingSet(); }

}  // namespace

void StartMemoryTrimTimer(HWND window, int intervalMs) {
  SetTimer(window, kTimerId, intervalMs < kShortestIntervalMs ? kDefaultIntervalMs : intervalMs,
           OnTick);
}

}  // namespace app
