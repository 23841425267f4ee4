#!/usr/bin/env bash
# Builds Kalvor in Release with the benchmarks and runs them (see bench/README.md).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build-bench" -DKALVOR_BENCH=ON -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build-bench" --parallel "$(nproc)" --target bench
