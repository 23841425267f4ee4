#!/usr/bin/env bash
# Installs what the tests need (if missing), builds Kalvor and runs every test.
#   scripts/test.sh              the normal build, with KALVOR_WERROR: a shadowed
#                                name, a narrowing or a sign change the code does
#                                not spell out fails it
#   scripts/test.sh --sanitize   with AddressSanitizer and UndefinedBehaviorSanitizer;
#                                any report from any process fails the run
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/deps.sh"
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

build="$root/build-tests"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVOR_TESTS=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  options+=(-DKALVOR_SANITIZE=ON)
  reports="$build/sanitizer-reports"
  rm -rf "$reports" && mkdir -p "$reports"
  # Every process of the run, the program under test included, logs here.
  export ASAN_OPTIONS="log_path=$reports/asan:detect_leaks=1:abort_on_error=0"
  export UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1:halt_on_error=1"
  # curses keeps its terminal data until the process ends, by design.
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
else
  options+=(-DKALVOR_WERROR=ON)
fi

cmake -S "$root" -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
status=0
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)") || status=$?

if [ -n "${reports:-}" ] && [ -n "$(ls -A "$reports")" ]; then
  echo "Sanitizer reports:"
  for report in "$reports"/*; do
    echo "== $report"
    cat "$report"
  done
  status=1
fi
exit $status
