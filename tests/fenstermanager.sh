#!/usr/bin/env bash
# Runs one test program as on a user's desktop: on a virtual X display of its own, with a
# window manager that frames, places and focuses its windows. Each run has its own display, so
# tests that activate windows and type into them run side by side without taking the focus
# from each other. The screen is 1280 x 1024 unless ZAVI_BILDSCHIRM gives another size
# (e.g. 800x600).
# usage: fenstermanager.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

# Reading the test list needs no display.
for a in "$@"; do
  if [ "$a" = "--gtest_list_tests" ]; then exec "$@"; fi
done

groesse=${ZAVI_BILDSCHIRM:-1280x1024}
tmp=$(mktemp -d)
xvfb=""
wm=""
aufraeumen() {
  if [ -n "$wm" ]; then kill "$wm" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT

# The display and the window manager are no part of the test: the sanitizers' preloads and
# options stay with the test program.
ohne_test_umgebung=(env -u LD_PRELOAD -u ASAN_OPTIONS -u LSAN_OPTIONS -u UBSAN_OPTIONS)

# The server picks a free display number itself and writes it to the descriptor, which leaves
# no race between runs started at the same moment.
"${ohne_test_umgebung[@]}" Xvfb -displayfd 3 -screen 0 "${groesse}x24" -nolisten tcp -noreset \
  3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do
  if [ -s "$tmp/display" ] || ! kill -0 "$xvfb" 2>/dev/null; then break; fi
  sleep 0.05
done
if [ ! -s "$tmp/display" ]; then
  echo "fenstermanager.sh: the virtual display did not start:" >&2
  cat "$tmp/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$tmp/display")"

# The window manager says it is ready by starting its start-up command.
"${ohne_test_umgebung[@]}" openbox --sm-disable --startup "touch $tmp/bereit" >"$tmp/wm.log" 2>&1 &
wm=$!
for _ in $(seq 200); do
  if [ -e "$tmp/bereit" ] || ! kill -0 "$wm" 2>/dev/null; then break; fi
  sleep 0.05
done
if [ ! -e "$tmp/bereit" ]; then
  echo "fenstermanager.sh: the window manager did not start:" >&2
  cat "$tmp/wm.log" >&2
  exit 1
fi

export ZAVI_FENSTERMANAGER=1
set +e
"$@"
rc=$?
set -e
exit "$rc"
