#!/usr/bin/env python3
"""Checks that scripts/setup.sh installs every program the tests start.

A test that starts a program of the system (a PDF reader, the desktop's window tool, the
virtual display) must find it on a fresh machine: a missing one would fail or skip a test for
a reason that is not the program's. The tests' sources name the programs they start; each is
known here with the Debian package that provides it, and that package must be in the list of
scripts/setup.sh. A program the table does not know is a fault too: its package is to be named
here and installed there.

usage: testwerkzeuge.py TESTS_DIR SETUP_SH [EXTRA_SCRIPT...]
EXTRA_SCRIPT: further shell scripts that run the tests (scripts/test.sh).
"""
import pathlib
import re
import sys

# The programs the tests may start, and the package of each.
PAKETE = {
    "xdotool": "xdotool",
    "pdftotext": "poppler-utils",
    "pdfinfo": "poppler-utils",
    "Xvfb": "xvfb",
    "xvfb-run": "xvfb",
    "openbox": "openbox",
    "xauth": "xauth",
    "sleep": "coreutils",
}
# Packages every Debian system has.
GRUNDPAKETE = {"coreutils", "bash"}

# A program started by a test: QProcess::start / execute or a search of the path.
AUFRUF = re.compile(r'\b(?:start|execute|startDetached|findExecutable)\(\s*QStringLiteral\("([^"/]+)"\)')


def paketliste(setup):
    text = setup.read_text(encoding="utf-8")
    m = re.search(r"^packages=\((.*?)^\)", text, re.S | re.M)
    if not m:
        return None
    pakete = set()
    for zeile in m.group(1).splitlines():
        pakete.update(zeile.split("#", 1)[0].split())
    return pakete


def aufrufe(tests, extra):
    """(file, program) for every program a test source or test script starts."""
    gefunden = []
    for datei in sorted(tests.rglob("*")):
        if datei.suffix in (".cpp", ".h"):
            text = datei.read_text(encoding="utf-8", errors="replace")
            gefunden += [(datei, name) for name in AUFRUF.findall(text)]
    for datei in sorted(tests.rglob("*.sh")) + extra:
        text = datei.read_text(encoding="utf-8", errors="replace")
        # Commands of a script: the known programs where a line or a pipe starts them.
        for name in PAKETE:
            if re.search(r"(?:^|[|;&(]|\bexec|\bthen|\bdo)\s*" + re.escape(name) + r"\b", text, re.M):
                gefunden.append((datei, name))
    return gefunden


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    tests = pathlib.Path(argv[1])
    setup = pathlib.Path(argv[2])
    extra = [pathlib.Path(p) for p in argv[3:]]
    if not tests.is_dir() or not setup.is_file():
        print(f"testwerkzeuge.py: {tests} is no folder or {setup} no file", file=sys.stderr)
        return 2
    pakete = paketliste(setup)
    if pakete is None:
        print(f"testwerkzeuge.py: {setup} has no packages=( ... ) list", file=sys.stderr)
        return 2
    fehler = []
    for datei, name in aufrufe(tests, extra):
        paket = PAKETE.get(name)
        if paket is None:
            fehler.append(f"{datei}: starts '{name}', whose package scripts/testwerkzeuge.py does not know: "
                          f"name it there and install it in scripts/setup.sh")
        elif paket not in pakete and paket not in GRUNDPAKETE:
            fehler.append(f"{datei}: starts '{name}', but scripts/setup.sh does not install its package {paket}")
    for f in dict.fromkeys(fehler):
        print(f)
    if fehler:
        print(f"{len(dict.fromkeys(fehler))} programs of the tests not installed by the setup")
        return 1
    print("the setup installs every program the tests start")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
