#!/usr/bin/env bash
# Runs clang-tidy (the repository's .clang-tidy, every finding an error) over
# the program's sources in src/, with the compiler options of a build's
# compile_commands.json; one process per core.
#   scripts/tidy_check.sh [BUILD_DIR]    default build-tests, configured here
#                                        as scripts/test.sh does if it has none
# clang-tidy 19 is the one the checks are chosen for (a newer one adds checks
# under the same names); 14, Debian's default, crashes on the sources' program
# text literals.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/deps.sh"
install_missing clang-tidy-19
build="$(realpath -m "${1:-$root/build-tests}")"

if [ ! -f "$build/compile_commands.json" ]; then
  install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVOR_TESTS=ON \
    -DKALVOR_WERROR=ON >/dev/null
fi

cd "$root"
mapfile -t files < <(git ls-files -- 'src/*.cpp')
[ ${#files[@]} -eq 0 ] && exit 0

# clang 19 reads the build's GCC headers: what they mark deprecated is theirs.
# Each file's findings are printed together (without clang-tidy's count of
# the warnings it hid in system headers); any finding fails the run.
set +o pipefail
printf '%s\n' "${files[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy-19 -p "$build" --quiet \
    --extra-arg=-Wno-deprecated-declarations 2>&1 |
  { grep -v -e '^[0-9]* warnings\? generated\.$' -e '^\[[0-9]*/[0-9]*\] Processing file ' || true; }
status=${PIPESTATUS[1]}
if [ "$status" -ne 0 ]; then
  echo "clang-tidy failed (.clang-tidy lists the checks)"
  exit 1
fi
