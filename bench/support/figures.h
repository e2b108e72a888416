// What the measures share: the text of a chapter, the median of a series and the closing lines of
// a report.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace bench {

// Lines of prose, GBK, until the chapter holds at least this many characters; one line for 1.
inline std::string ChapterText(std::size_t characters) {
  constexpr char kLine[] = "他回头望了一眼，山路上的雪已经没过了脚踝。\r\n";
  constexpr std::size_t kLineCharacters = 23;  // with the line break
  std::string text;
  for (std::size_t count = 0; count < characters; count += kLineCharacters) text += kLine;
  return text;
}

inline double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

// Prints the ratio against its limit and tells whether it is within it.
inline bool WithinLimit(double ratio, double most) {
  std::printf("  ratio          %8.2f (at most %.1f)\n", ratio, most);
  return ratio <= most;
}

// Prints the measure's verdict, "NAME: PASS" or "NAME: FAIL", as the last line of its report, where
// scripts/bench looks for it, and gives the exit status. What the driver of the real program saw
// fail (it reports through GoogleTest, outside any test) fails the measure too.
inline int Verdict(const char* name, bool withinLimit) {
  const bool passed =
      withinLimit && !testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
  std::printf("%s: %s\n", name, passed ? "PASS" : "FAIL");
  std::fflush(stdout);
  return passed ? 0 : 1;
}

}  // namespace bench
