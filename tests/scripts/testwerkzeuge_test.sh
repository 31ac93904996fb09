#!/usr/bin/env bash
# The check of the programs the tests start, on planted trees: a program the setup installs
# passes, one whose package it lacks and one the check does not know fail and are named, a
# setup without a package list is bad use.
# usage: testwerkzeuge_test.sh PYTHON SCRIPT
set -u
python=$1
skript=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0

baum=$tmp/tests
mkdir -p "$baum/platform/gui" "$baum/scenario"
cat > "$baum/platform/gui/PdfTest.cpp" <<'CPP'
  p.start(QStringLiteral("pdftotext"), {pfad});
CPP
printf '#!/usr/bin/env bash\nXvfb -displayfd 3 &\nopenbox --sm-disable &\n' > "$baum/fenster.sh"
setup=$tmp/setup.sh
# pakete PACKAGE...: the setup's list installs those packages.
pakete() { printf 'packages=(\n  %s\n)\n' "$*" > "$setup"; }
pakete poppler-utils xvfb openbox

source "$(dirname "${BASH_SOURCE[0]}")/fall.sh"

fall installiert 0 "the setup installs every program the tests start" "$baum" "$setup"
# The desktop tool of a stage, whose package the setup lacks.
cat > "$baum/scenario/SzenarioX.cpp" <<'CPP'
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) return;
CPP
fall fehlt 1 "scenario/SzenarioX.cpp: starts 'xdotool', but scripts/setup.sh does not install its package xdotool" \
  "$baum" "$setup"
pakete poppler-utils xvfb openbox xdotool
fall nachgetragen 0 "every program" "$baum" "$setup"
# A script that runs the tests under a display the setup does not install.
pakete poppler-utils openbox xdotool
fall skript 1 "fenster.sh: starts 'Xvfb', but scripts/setup.sh does not install its package xvfb" "$baum" "$setup"
printf 'xvfb-run -a ctest\n' > "$tmp/test.sh"
fall extra 1 "test.sh: starts 'xvfb-run', but scripts/setup.sh does not install its package xvfb" "$baum" "$setup" \
  "$tmp/test.sh"
pakete poppler-utils xvfb openbox xdotool
# A program the check does not know.
echo '  p.start(QStringLiteral("gs"), {});' > "$baum/platform/gui/DruckTest.cpp"
fall unbekannt 1 "DruckTest.cpp: starts 'gs', whose package scripts/testwerkzeuge.py does not know" "$baum" "$setup"
rm "$baum/platform/gui/DruckTest.cpp"
# Bad use.
echo 'echo nichts' > "$setup"
fall ohneliste 2 "has no packages=( ... ) list" "$baum" "$setup"
fall ohnebaum 2 "is no folder" "$tmp/nirgends" "$setup"

exit $fehler
