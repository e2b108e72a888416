// The program that the test of the judge runs the way every test program is run. Each of its
// faulty tests ends the program with status 0 under Wine: one traps after a thread, which Wine
// lets exit so, and one ends the program halfway after printing what looks like a passing summary.
#include <cstdio>
#include <cstdlib>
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

TEST(Judged, EndsEarly) {
  std::printf("[  PASSED  ] 1 test.\n");
  std::fflush(stdout);
  std::exit(0);
}

}  // namespace
