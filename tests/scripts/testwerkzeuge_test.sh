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
printf 'packages=(\n  poppler-utils\n  xvfb openbox\n)\n' > "$setup"

# fall NAME RC PATTERN [ARGS...]: runs the check, expects exit status RC and PATTERN (a fixed
# string) in its output.
fall() {
  local name=$1 erwartet=$2 muster=$3 ausgabe rc
  shift 3
  ausgabe=$("$python" "$skript" "$@" 2>&1)
  rc=$?
  if [[ $rc -ne $erwartet ]] || ! grep -qF -- "$muster" <<<"$ausgabe"; then
    echo "FAIL $name: exit $rc (expected $erwartet), output lacks '$muster':"
    echo "$ausgabe"
    fehler=1
  else
    echo "ok   $name"
  fi
}

fall installiert 0 "the setup installs every program the tests start" "$baum" "$setup"
# The desktop tool of a stage, whose package the setup lacks.
cat > "$baum/scenario/SzenarioX.cpp" <<'CPP'
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) return;
CPP
fall fehlt 1 "scenario/SzenarioX.cpp: starts 'xdotool', but scripts/setup.sh does not install its package xdotool" \
  "$baum" "$setup"
printf 'packages=(\n  poppler-utils\n  xvfb openbox xdotool\n)\n' > "$setup"
fall nachgetragen 0 "every program" "$baum" "$setup"
# A script that runs the tests under a display the setup does not install.
printf 'packages=(\n  poppler-utils\n  openbox xdotool\n)\n' > "$setup"
fall skript 1 "fenster.sh: starts 'Xvfb', but scripts/setup.sh does not install its package xvfb" "$baum" "$setup"
printf 'xvfb-run -a ctest\n' > "$tmp/test.sh"
fall extra 1 "test.sh: starts 'xvfb-run', but scripts/setup.sh does not install its package xvfb" "$baum" "$setup" \
  "$tmp/test.sh"
printf 'packages=(\n  poppler-utils\n  xvfb openbox xdotool\n)\n' > "$setup"
# A program the check does not know.
echo '  p.start(QStringLiteral("gs"), {});' > "$baum/platform/gui/DruckTest.cpp"
fall unbekannt 1 "DruckTest.cpp: starts 'gs', whose package scripts/testwerkzeuge.py does not know" "$baum" "$setup"
rm "$baum/platform/gui/DruckTest.cpp"
# Bad use.
echo 'echo nichts' > "$setup"
fall ohneliste 2 "has no packages=( ... ) list" "$baum" "$setup"
fall ohnebaum 2 "is no folder" "$tmp/nirgends" "$setup"

exit $fehler
