// The program that the test of the judge runs the way every test program is run. Both of its
// tests start and join a thread; the second then traps, and under Wine a process that dies so
// after a thread still exits with status 0.
#include <cstdio>
#include <thread>

#include <gtest/gtest.h>

namespace {

void StartAndJoinAThread() {
  std::thread([] {}).join();
}

TEST(Judged, Passes) { StartAndJoinAThread(); }

TEST(Judged, TrapsAfterAThread) {
  StartAndJoinAThread();
  std::printf("Trapping now.\n");
  __builtin_trap();
}

}  // namespace
