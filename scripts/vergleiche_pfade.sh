#!/usr/bin/env bash
# Compares what two built trees leave after each stage of the scenario's two long paths: the
# documents, the working folder's and the settings' files, the windows and the screen, byte
# for byte, at 800 x 600 and 1280 x 1024 (tests/scenario/Schnappschuss.h). The first tree runs
# twice, so that a difference of the program from run to run shows as such. Which window the
# window manager activates after a window closed can come out either way under load: a run
# that differs from the first run of the first tree is run again, up to three times.
# For a change that must not change what the user sees and gets: build the tree before and
# the tree after it (cmake --preset standard && cmake --build --preset standard), then
#   scripts/vergleiche_pfade.sh TREE_BEFORE TREE_AFTER [FOLDER]
# Exits 1 and names the files that differ; the stages' files stay in FOLDER to be looked at.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 TREE_BEFORE TREE_AFTER [FOLDER]" >&2
  exit 2
fi
vorher=$(cd "$1" && pwd)
nachher=$(cd "$2" && pwd)
ordner=${3:-$(mktemp -d)}
mkdir -p "$ordner"
ordner=$(cd "$ordner" && pwd)

lauf() {  # TREE SIZE NAME
  local aus="$ordner/$3"
  rm -rf "$aus"
  mkdir -p "$aus/stufen" "$aus/tmp"
  if ! (cd "$1/build" && TMPDIR="$aus/tmp" ZAVI_SCHNAPPSCHUSS="$aus/stufen" ZAVI_BILDSCHIRM="$2" \
        "$1/tests/fenstermanager.sh" "$1/build/bin/test_scenario" \
        --gtest_filter='Szenario.VomNeuenProjektDurchDieEingabe:Szenario.EinSorgloserBenutzer' \
        >"$aus/ausgabe.txt" 2>&1); then
    echo "the scenario failed in $1 at $2: see $aus/ausgabe.txt" >&2
    exit 1
  fi
}

# Runs TREE until its stages equal those of the first run of the tree before, three times at
# most; true when they do.
wie_vorher() {  # TREE SIZE NAME
  local versuch
  for versuch in 1 2 3; do
    lauf "$1" "$2" "$3"
    if diff -rq "$ordner/vorher-$2/stufen" "$ordner/$3/stufen" >"$ordner/unterschiede-$3.txt"; then
      echo "$2: $3: $(find "$ordner/$3/stufen" -type f | wc -l) files of $(ls "$ordner/$3/stufen" | wc -l) stages identical (run $versuch)"
      return 0
    fi
  done
  cat "$ordner/unterschiede-$3.txt"
  return 1
}

gleich=1
for groesse in 800x600 1280x1024; do
  lauf "$vorher" "$groesse" "vorher-$groesse"
  if ! wie_vorher "$vorher" "$groesse" "vorher-nochmal-$groesse"; then
    echo "$groesse: two runs of $vorher differ; the comparison says nothing there" >&2
    gleich=0
  fi
  wie_vorher "$nachher" "$groesse" "nachher-$groesse" || gleich=0
done
echo "the stages' files: $ordner"
[ "$gleich" = 1 ]
