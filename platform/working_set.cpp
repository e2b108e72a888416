#include "platform/working_set.h"

#include <windows.h>

namespace platform {

void ShrinkWorkingSet() {
  constexpr auto kAsFewAsPossible = static_cast<SIZE_T>(-1);
  SetProcessWorkingSetSize(GetCurrentProcess(), kAsFewAsPossible, kAsFewAsPossible);
}

}  // namespace platform
