#!/usr/bin/env bash
# Builds Kalvor (installing what the build needs, if missing) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/deps.sh"
install_missing "${BUILD_PACKAGES[@]}"
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DKALVOR_TESTS=OFF >/dev/null
cmake --build "$root/build-release" --parallel "$(nproc)" --target kalvor
exec "$root/build-release/src/kalvor"
