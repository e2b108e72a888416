// What the stress programs share: their options, a seeded source of chance, and the verdict.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace stress {

// "--name=value" on the command line; the fallback when it is not given.
class Options {
 public:
  Options(int argc, char** argv);
  int Integer(std::string_view name, int fallback) const;

 private:
  std::string line_;
};

// The same seed always gives the same run, so a fault it finds can be found again.
class Chance {
 public:
  explicit Chance(std::uint32_t seed) : engine_(seed) {}
  // From `low` to `high`, both included.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
  bool OneIn(int n) { return Between(1, n) == 1; }

 private:
  std::mt19937 engine_;
};

// Milliseconds since the program started.
double ElapsedMs();

// Counts the failures and prints each one as it is seen.
class Verdict {
 public:
  void Fail(const std::string& what);
  bool Check(bool condition, const std::string& what);
  int Failures() const { return failures_; }
  // Adds what the end-to-end driver saw fail, prints "NAME: PASS" or "NAME: FAIL" and gives the
  // exit code. The program prints nothing after it: scripts/stress wants it as the last line.
  int Finish(std::string_view name);

 private:
  int failures_ = 0;
};

}  // namespace stress
