#!/usr/bin/env bash
# The test of the judge: the program that traps after a thread must be failed, and the same
# program without the trap passed.
#   tests/harness/judge_test.sh PROGRAM.exe
set -uo pipefail
judge=$(dirname "$(readlink -f "$0")")/../../scripts/judge
program=$1

if ! "$judge" "$program" --gtest_filter=Judged.Passes; then
  echo "judge_test: the judge failed a program whose every test passed."
  exit 1
fi
if output=$("$judge" "$program" --gtest_filter=Judged.TrapsAfterAThread); then
  echo "$output"
  echo "judge_test: the judge passed a program that trapped."
  exit 1
fi
echo "$output"
if ! grep -q '^Trapping now\.' <<<"$output"; then
  echo "judge_test: the program failed before it reached its trap, which proves nothing."
  exit 1
fi
echo "judge_test: the judge failed the program that trapped and passed the one that did not."
