#!/usr/bin/env bash
# The test of the judge: the program must be passed when its test passes, and failed whenever it
# ends with status 0 but without its test having passed.
#   tests/harness/judge_test.sh PROGRAM.exe
set -uo pipefail
judge=$(dirname "$(readlink -f "$0")")/../../scripts/judge
program=$1

# judged FILTER: runs the program through the judge, keeping what it printed in $output.
judged() { output=$("$judge" "$program" --gtest_filter="$1" 2>&1); }

if ! judged Judged.Passes; then
  echo "$output"
  echo "judge_test: the judge failed a program whose every test passed."
  exit 1
fi
# Each filter that must be failed, and a line that shows that the program got as far as its fault.
# The first comes straight after the passing run, whose report is still beside the program.
failing=("Judged.EndsEarly|[  PASSED  ] 1 test."
  "Judged.TrapsAfterAThread|Trapping now."
  "NoSuchTest|[  PASSED  ] 0 tests.")
for run in "${failing[@]}"; do
  filter=${run%%|*}
  if judged "$filter"; then
    echo "$output"
    echo "judge_test: the judge passed the program run with $filter."
    exit 1
  fi
  if ! grep -qF -- "${run#*|}" <<<"$output"; then
    echo "$output"
    echo "judge_test: the program run with $filter failed before it reached its fault."
    exit 1
  fi
  grep '^judge:' <<<"$output"
done
echo "judge_test: the judge passed the program whose test passed and failed each of the others."
