#!/usr/bin/env bash
# Checks that the C++ sources are as clang-format (the repository's
# .clang-format) writes them; lists the files that are not and fails.
#   scripts/format_check.sh          every C++ file under version control
#   scripts/format_check.sh BASE     only those changed since the commit BASE
# clang-format 14 is the one the sources are formatted with: other versions
# break some lines elsewhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/deps.sh"
install_missing clang-format-14
cd "$root"

patterns=('*.cpp' '*.h')
if [ $# -gt 0 ]; then
  mapfile -t files < <(git diff --name-only --diff-filter=d "$1" -- "${patterns[@]}")
else
  mapfile -t files < <(git ls-files -- "${patterns[@]}")
fi
[ ${#files[@]} -eq 0 ] && exit 0

# One run over all of them; each difference is reported as FILE:LINE:COLUMN.
if ! report="$(clang-format-14 --dry-run --Werror "${files[@]}" 2>&1)"; then
  echo "Not formatted (clang-format-14 -i FILE...):"
  grep -oE '^[^:[:space:]]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /'
  exit 1
fi
