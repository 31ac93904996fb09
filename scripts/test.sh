#!/usr/bin/env bash
# Sets up, builds and runs every test: once normally (under a virtual X display, for the
# OpenGL tests) and the core tests once more with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build --output-on-failure -j "$jobs"

# The document reader under libFuzzer for a bounded time, starting from documents the program
# writes itself; any crash, leak or sanitizer finding fails the run.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZAVI_FUZZ=ON -DZAVI_WITH_UI=OFF -DZAVI_WITH_BENCH=OFF
cmake --build build-fuzz -j "$jobs"
rm -rf build-fuzz/korpus && mkdir -p build-fuzz/korpus
build-fuzz/bin/fuzz_korpus build-fuzz/korpus
build-fuzz/bin/fuzz_projektdokument -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 build-fuzz/korpus

# Last, so that its summary closes the run: the core tests with the sanitizers.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZAVI_SANITIZE=ON -DZAVI_WITH_UI=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L core
