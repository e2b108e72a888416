/*
 * Joins the command line into one string to search for options, measures time from the program's
 * start, and gathers failures into an exit code. Failures noted through Fail and Check and those
 * that GoogleTest recorded meet in Finish, which should run once, since a second call would add
 * the recorded ones again.
 */
#include "stress/common.h"

#include <windows.h>

#include <cstdio>

#include <gtest/gtest.h>

namespace stress {

Options::Options(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) line_ += std::string(" ") + argv[i];
  line_ += ' ';
}

int Options::Integer(std::string_view name, int fallback) const {
  // The leading space keeps "--kills=" from matching inside a longer word. Of two equal options
  // the first counts, and a value without digits gives 0, not the fallback.
  const std::string sought = " --" + std::string(name) + "=";
  const std::size_t found = line_.find(sought);
  if (found == std::string::npos) return fallback;
  return static_cast<int>(std::strtol(line_.c_str() + found + sought.size(), nullptr, 10));
}

namespace {
// Set during static initialization, before main runs.
const ULONGLONG start = GetTickCount64();
}  // namespace

double ElapsedMs() { return static_cast<double>(GetTickCount64() - start); }

void Verdict::Fail(const std::string& what) {
  ++failures_;
  std::printf("  FAULT: %s\n", what.c_str());
}

bool Verdict::Check(bool condition, const std::string& what) {
  if (!condition) Fail(what);
  return condition;
}

int Verdict::Finish(std::string_view name) {
  // The driver of the real program reports through GoogleTest's assertions, outside any test.
  const testing::TestResult& driver = testing::UnitTest::GetInstance()->ad_hoc_test_result();
  for (int i = 0; i < driver.total_part_count(); ++i) {
    if (driver.GetTestPartResult(i).failed()) Fail(driver.GetTestPartResult(i).summary());
  }
  const bool passed = failures_ == 0;
  std::printf("%s: %s (%d fault%s, %.0f s)\n", std::string(name).c_str(), passed ? "PASS" : "FAIL",
              failures_, failures_ == 1 ? "" : "s", ElapsedMs() / 1000);
  std::fflush(stdout);
  return passed ? 0 : 1;
}

}  // namespace stress
