#include "skin/windows/method_thunk.h"

#include <xmmintrin.h>

namespace skin {
namespace {

// Round to nearest, full precision, every exception masked.
constexpr std::uint16_t kDefaultX87Control = 0x037F;
constexpr unsigned kDefaultSseControl = 0x1F80;

// Pending exceptions are cleared first: unmasking one would raise it.
void SetX87Control(std::uint16_t control) { asm volatile("fnclex; fldcw %0" : : "m"(control)); }

}  // namespace

DefaultFloatingPoint::DefaultFloatingPoint() : sseControl_(_mm_getcsr()) {
  asm volatile("fnstcw %0" : "=m"(x87Control_));
  SetX87Control(kDefaultX87Control);
  _mm_setcsr(kDefaultSseControl);
}

DefaultFloatingPoint::~DefaultFloatingPoint() {
  SetX87Control(x87Control_);
  _mm_setcsr(sseControl_);
}

}  // namespace skin
