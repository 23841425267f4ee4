#!/usr/bin/env bash
# The long random walk of keys, clicks and resizes through the program, in the
# build with AddressSanitizer and UndefinedBehaviorSanitizer; a failure of the
# walk or any report from any process fails the run. The walk also cuts keys
# and mouse reports with real pauses and stops reading the terminal now and
# then: about 1.5 steps in 100 wait a quarter of a second on average.
#   scripts/soak.sh                        100,000 steps from a random seed
#   KALVOR_SOAK_SEED=n scripts/soak.sh     the walk of that seed again
#   KALVOR_SOAK_KEYS=n scripts/soak.sh     another number of steps
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

seed="${KALVOR_SOAK_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}"
keys="${KALVOR_SOAK_KEYS:-100000}"
echo "soak: seed $seed, $keys keys (again: KALVOR_SOAK_SEED=$seed KALVOR_SOAK_KEYS=$keys $0)"

source "$root/scripts/deps.sh"
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# The same build as scripts/test.sh --sanitize.
build="$root/build-sanitize"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVOR_TESTS=ON \
  -DKALVOR_SANITIZE=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target kalvor kalvor_e2e_tests

reports="$build/soak-reports"
rm -rf "$reports" && mkdir -p "$reports"
# The program under test (a copy of this build's kalvor) and the test log here.
export ASAN_OPTIONS="log_path=$reports/asan:detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1:halt_on_error=1"
# curses keeps its terminal data until the process ends, by design.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

status=0
KALVOR_SOAK_SEED="$seed" KALVOR_SOAK_KEYS="$keys" \
  "$build/tests/e2e/kalvor_e2e_tests" --gtest_filter='Soak.*' || status=$?

if [ -n "$(ls -A "$reports")" ]; then
  echo "Sanitizer reports:"
  for report in "$reports"/*; do
    echo "== $report"
    cat "$report"
  done
  status=1
fi
if [ $status -eq 0 ]; then
  echo "soak: passed, seed $seed"
else
  echo "soak: FAILED, seed $seed"
fi
exit $status
