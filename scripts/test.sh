#!/usr/bin/env bash
# Sets up, checks the layers and the test tree, builds and runs every test: once normally
# (under a virtual X display, for the OpenGL tests), the readers under the fuzzer, and once
# more with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

# The folders are layers: a file that includes a folder above its own, or a folder whose files
# belong to two libraries, fails the run before anything is built.
python3 scripts/schichten.py

jobs=$(nproc)

# The three builds take about 8 GB together (the sanitizer build keeps only line tables, which
# is all its reports need). A full disk fails the compiler halfway with a message that is easy
# to miss in a long log, so say it here, before anything is built.
frei_kb=$(df -Pk . | awk 'NR == 2 { print $4 }')
if [ "${frei_kb:-0}" -lt $((8 * 1024 * 1024)) ]; then
  echo "test.sh: only $((frei_kb / 1024)) MB free on $(df -P . | awk 'NR == 2 { print $6 }'); the builds need about 8 GB." >&2
fi

# The configurations are the presets of CMakePresets.json.
cmake --preset standard
# A test source that no test executable compiles would never run: the configure step lists
# what they compile, and a source below tests/ missing there fails the run before the build.
python3 scripts/testquellen.py tests build/testquellen.txt
cmake --build --preset standard -j "$jobs"
# The virtual display stays up between its clients (-noreset): a test that connected while it
# reset after the last one had left would find no display. The desktop tests and the scenario
# start a display of their own with the window manager (tests/fenstermanager.sh).
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --preset standard -j "$jobs"

# The document reader under libFuzzer for a bounded time, starting from documents the program
# writes itself; any crash, leak or sanitizer finding fails the run. The seed is fixed, so that
# a run repeats the inputs of the one before it on the same build.
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
rm -rf build-fuzz/korpus && mkdir -p build-fuzz/korpus
build-fuzz/bin/fuzz_korpus build-fuzz/korpus
build-fuzz/bin/fuzz_projektdokument -seed=1 -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 build-fuzz/korpus

# The readers of the other outside texts, for half a minute: the first byte of an input chooses
# the reader (climate file, postal codes, layer text, XML, report presets), the installed files
# are the seeds.
rm -rf build-fuzz/texte && mkdir -p build-fuzz/texte
{ printf '\000\003'; cat data/klima/klima.rdt; } > build-fuzz/texte/klima
{ printf '\001\000'; cat data/klima/plz.rdt; } > build-fuzz/texte/plz
printf '\002\000Daemmung/ 11/ 0,06/ 0,03/ 1,0;Putz/ -2/ 0,01/ 0,7/ 200,0' > build-fuzz/texte/schichten
{ printf '\003\000'; cat data/Report/ancillary.xml; } > build-fuzz/texte/xml
{ printf '\004\000'; cat data/Report/ReportVorgaben.xml; } > build-fuzz/texte/vorgaben
build-fuzz/bin/fuzz_texte -seed=1 -max_total_time=30 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 build-fuzz/texte

# Last, so that its summary closes the run: the whole suite once more with AddressSanitizer
# and UBSan, window and OpenGL tests included. Mesa's software driver is loaded from the start,
# so that its allocations are not reported from a driver already unloaded at exit; leak
# reports of system libraries are suppressed by scripts/lsan.supp.
cmake --preset asan
cmake --build --preset asan -j "$jobs"
mesa_dri=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1 || true)
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:verify_asan_link_order=0 \
  LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp":print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" env ${mesa_dri:+LD_PRELOAD="$mesa_dri"} \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
