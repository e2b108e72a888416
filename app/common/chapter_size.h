// How much text the chapter editor is given at most.
#pragma once

#include <cstddef>

namespace app {

// A bare multi-line edit here took 100 MB of single-byte text, one UTF-16 unit a byte, and at
// 128 MB silently held nothing. The program keeps a chapter several times over (the bytes read,
// the editor's UTF-16, the copy that a save or a count reads back), so half of what a bare edit
// holds is what a 32-bit process can carry. A key press already takes about 0.1 s at that size.
inline constexpr std::size_t kLargestChapterBytes = std::size_t{64} << 20;

}  // namespace app
