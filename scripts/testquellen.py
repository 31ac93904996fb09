#!/usr/bin/env python3
"""Checks that every test source is built.

A .cpp below the test tree that no test executable compiles never runs and never fails: a
test written in a folder whose CMakeLists.txt does not pick it up looks like a passing test.
The configure step writes the sources of every test executable into testquellen.txt in the
build folder, one absolute path a line; every .cpp below TESTS must be among them.

    python3 scripts/testquellen.py [TESTS [LIST]]

TESTS is the test tree (default: tests/ beside this script's folder), LIST the file of
compiled sources (default: build/testquellen.txt beside it). Exit status 0 when every source
is built, 1 with the sources left out listed, 2 on bad use.
"""

import os
import sys


def quellen(tests):
    """The .cpp files below TESTS, relative to it."""
    gefunden = []
    for wurzel, ordner, dateien in os.walk(tests):
        ordner[:] = sorted(o for o in ordner if not o.startswith((".", "__")))
        for name in sorted(dateien):
            if name.endswith(".cpp"):
                gefunden.append(os.path.relpath(os.path.join(wurzel, name), tests).replace(os.sep, "/"))
    return gefunden


def main(argv):
    if len(argv) > 2 or any(a.startswith("-") for a in argv):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    oben = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    tests = argv[0] if argv else os.path.join(oben, "tests")
    liste = argv[1] if len(argv) > 1 else os.path.join(oben, "build", "testquellen.txt")
    if not os.path.isdir(tests):
        print(f"testquellen: no folder {tests}", file=sys.stderr)
        return 2
    if not os.path.isfile(liste):
        print(f"testquellen: no list {liste}; configure the build first", file=sys.stderr)
        return 2
    with open(liste, encoding="utf-8") as f:
        gebaut = {os.path.realpath(z.strip()) for z in f if z.strip()}
    fehlend = [q for q in quellen(tests) if os.path.realpath(os.path.join(tests, q)) not in gebaut]
    for q in fehlend:
        print(f"tests/{q}: no test executable compiles it (its folder's CMakeLists.txt must add it)")
    if fehlend:
        print(f"{len(fehlend)} test sources not built")
        return 1
    print("every test source built")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
