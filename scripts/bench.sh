#!/usr/bin/env bash
# Builds the benchmarks in Release (build-rel) and runs every one of them, five repetitions
# each, reporting medians. A benchmark whose results differ from its reference fails the run.
# Arguments go to every benchmark (for example --benchmark_filter=Enumeration).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

cmake --preset release
cmake --build --preset release -j "$(nproc)"

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
status=0
for b in build-rel/bin/bench_*; do
  echo "== ${b##*/}"
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@" || status=1
done
exit "$status"
