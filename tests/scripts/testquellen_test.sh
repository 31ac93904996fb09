#!/usr/bin/env bash
# The check of the built test sources on planted trees: a tree whose every source is listed
# passes, a source that no executable compiles fails and is named, a missing list is bad use.
# usage: testquellen_test.sh PYTHON SCRIPT
set -u
python=$1
skript=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0

# A test tree: sources at the top of a folder, in its core/ and gl/, a shared header beside
# them (not compiled on its own) and a script.
baum=$tmp/tests
mkdir -p "$baum/graphics/core" "$baum/graphics/gl" "$baum/platform/gui/gl" "$baum/scripts"
for q in graphics/core/SzeneTest.cpp graphics/gl/AnsichtTest.cpp platform/gui/gl/GLMain.cpp \
  platform/gui/gl/SperrtastenTest.cpp; do
  echo '// test' > "$baum/$q"
done
echo '#pragma once' > "$baum/graphics/gl/GLUmgebung.h"
echo 'exit 0' > "$baum/scripts/pruefung_test.sh"
liste=$tmp/testquellen.txt
printf '%s\n' "$baum/graphics/core/SzeneTest.cpp" "$baum/graphics/gl/AnsichtTest.cpp" \
  "$baum/platform/gui/gl/GLMain.cpp" "$baum/platform/gui/gl/SperrtastenTest.cpp" \
  "$tmp/anderswo/Fremd.cpp" > "$liste"

source "$(dirname "${BASH_SOURCE[0]}")/fall.sh"

fall gebaut 0 "every test source built" "$baum" "$liste"

# A test at the top of a folder whose CMakeLists.txt compiles only its core/ and gl/.
echo '// test' > "$baum/graphics/PanelTest.cpp"
fall oben 1 "tests/graphics/PanelTest.cpp: no test executable compiles it" "$baum" "$liste"
fall oben 1 "1 test sources not built" "$baum" "$liste"
# A second file in a folder whose one file is listed by name; the listed one is not named.
echo '// test' > "$baum/platform/gui/gl/FokusTest.cpp"
fall zwei 1 "tests/platform/gui/gl/FokusTest.cpp: no test executable" "$baum" "$liste"
fall zwei 1 "2 test sources not built" "$baum" "$liste"
ausgabe=$("$python" "$skript" "$baum" "$liste" 2>&1)
if grep -qF "SperrtastenTest.cpp" <<<"$ausgabe"; then
  echo "FAIL zwei: a compiled source is named:"; echo "$ausgabe"; fehler=1
fi
# Listed through another spelling of its path, a source counts as built.
printf '%s\n' "$baum/graphics/./PanelTest.cpp" "$baum/platform/gui/../gui/gl/FokusTest.cpp" >> "$liste"
fall schreibweise 0 "every test source built" "$baum" "$liste"

fall ohneliste 2 "no list" "$baum" "$tmp/fehlt.txt"
fall ohnebaum 2 "no folder" "$tmp/fehlt" "$liste"

exit $fehler
