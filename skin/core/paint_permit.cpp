#include "skin/core/paint_permit.h"

#include <windows.h>

#include <atomic>

namespace skin {
namespace {

// A painter that hangs must not keep the program from ending.
constexpr ULONGLONG kLongestWaitMs = 5000;

std::atomic<bool> paintingAllowed = false;
std::atomic<int> permitsOut = 0;

}  // namespace

// Counting before looking means that StopPainting either sees this permit or is seen by it.
PaintPermit::PaintPermit() {
  ++permitsOut;
  granted_ = paintingAllowed;
  if (!granted_) --permitsOut;
}

PaintPermit::~PaintPermit() {
  if (granted_) --permitsOut;
}

void AllowPainting() { paintingAllowed = true; }

bool StopPainting() {
  paintingAllowed = false;
  const ULONGLONG end = GetTickCount64() + kLongestWaitMs;
  while (permitsOut > 0) {
    if (GetTickCount64() >= end) return false;
    Sleep(1);
  }
  return true;
}

}  // namespace skin
