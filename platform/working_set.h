// The pages of memory that the process holds.
#pragma once

namespace platform {

// Hands every page the system can take back to it, so that a program idling in the background stays
// small. The pages come back one by one as they are touched again.
void ShrinkWorkingSet();

}  // namespace platform
