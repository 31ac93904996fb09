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
kind=""
aufraeumen() {
  if [ -n "$kind" ]; then kill "$kind" 2>/dev/null || true; fi
  if [ -n "$wm" ]; then kill "$wm" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT
trap 'exit 143' TERM INT HUP

# A library preloaded for the test program (the sanitizer run's driver) is no part of the
# display, the window manager or the helpers here.
test_preload=${LD_PRELOAD-}
unset LD_PRELOAD

# The server picks a free display number itself and writes it to the descriptor, which leaves
# no race between runs started at the same moment.
Xvfb -displayfd 3 -screen 0 "${groesse}x24" -nolisten tcp -noreset \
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
openbox --sm-disable --startup "touch $tmp/bereit" >"$tmp/wm.log" 2>&1 &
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
if [ -n "$test_preload" ]; then export LD_PRELOAD="$test_preload"; fi
# In the background, so that a stop of the run (a time-out) ends the display as well.
"$@" &
kind=$!
set +e
wait "$kind"
rc=$?
set -e
kind=""
exit "$rc"
