#!/usr/bin/env python3
"""Checks that the folders of the source tree are layers.

A file may include its own folder and the folders of the layers below its own; an include of a
folder above it, or of another folder of its own layer, is a fault, and so is an include
relative to the file ("../", "./"), which hides the folder it reaches; so is an include of a
project header in angle brackets and an include through a macro. A class named in a file (a
forward declaration, in a namespace or not, or an elaborated type such as "class X* p;") that
is defined only in a layer above the file's own is a fault as an include would be.
The shell's core (app/core) is the shell's: an include of it from any other folder is a fault.
A folder's sources belong to one library: a folder whose CMakeLists.txt adds sources to two
targets is a fault. Files directly in the source folder (the program's entry) stand above
every layer.

The test tree mirrors the source tree: every folder below tests/ (beside SRC) is named as the
source folder whose code its tests test; a core/ stands for the source's core/ and must have
one, the kind folders catalog/, gl/ and wm/ stand for their parent. A test folder without its
source folder is a fault; the scenario and the check of scripts/ (and fuzz/, bench/ beside
tests/) test no one folder.

    python3 scripts/schichten.py [--summe] [SRC]

SRC is the source folder (default: src/ beside this script's folder); the test tree is tests/
beside it, if there is one. --summe prints the counts per folder pair only. Exit status 0 when the tree is clean, 1 with the faults listed,
2 on bad use.
"""

import os
import re
import sys

# The layers, bottom up. Folders of one entry form one layer: each may include the layers
# below it, none includes another folder of its own layer.
SCHICHTEN = [
    ["platform"],  # file, archive and number stand-ins, number parsing and formatting
    ["model"],  # the stored data
    ["calc"],  # the calculations
    # the window-free logic of each subsystem
    ["elements/core"],
    ["graphics/core"],
    ["reports/core"],
    ["renovation/core"],
    ["app/core"],
    ["catalog"],  # the catalogue databases
    ["platform/gui"],  # the window layer
    ["widgets"],  # the shared dialog bases and small widgets
    ["catalogdialogs"],  # the catalogue dialogs
    # the GUI folders
    ["elements"],
    ["graphics"],
    ["reports"],
    ["renovation"],
    ["app"],  # the program shell
]

QUELLEN = (".h", ".hpp", ".cpp", ".cc", ".cxx", ".inl")
# An include: what follows the directive, a quoted path, a path in angle brackets or a macro.
INCLUDE = re.compile(r"^\s*#\s*include\b\s*(.*)")
# A class or struct definition (a name followed by its bases or its body), and any other
# mention of a class after "class" or "struct": a forward declaration anywhere on a line or an
# elaborated type ("class X* p;"). The name of an enum class does not count.
DEFINITION = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::[^;{()]*)?\{")
ERWAEHNT = re.compile(r"(?<!\w)(?:class|struct)\s+(\w+)\b(?!\s*(?:final\b\s*)?(?:\{|:(?!:)))")
ENUM = re.compile(r"\benum\s+$")
# A template's parameter ("template <class Zeile>") names no class.
TEMPLATE = re.compile(r"\btemplate\s*<[^>]*$")
ZIEL = re.compile(r"\b(add_library|target_sources)\s*\(\s*([A-Za-z0-9_.+-]+)([^)]*)\)", re.S)

# Folders that only the named folders include, below them in the order though they are: the
# shell's own core is the shell's.
NUR_FUER = {"app/core": {"app"}}

# Test folders that test no one source folder, and the kind folders of a test folder (the
# database, OpenGL and window-manager tests of the folder above them).
OHNE_QUELLE = {"scenario", "scripts", "fuzz", "bench"}
ARTEN = {"catalog", "gl", "wm"}

EBENE = {ordner: i for i, schicht in enumerate(SCHICHTEN) for ordner in schicht}


def ordner_von(pfad):
    """The layer folder a path below SRC lies in (longest match), '' for SRC itself, None
    for a folder outside the order."""
    teile = pfad.split("/")[:-1]
    if not teile:
        return ""
    for n in range(len(teile), 0, -1):
        kandidat = "/".join(teile[:n])
        if kandidat in EBENE:
            return kandidat
    return None


def includes(datei):
    """Every include outside comments: its line, its path and how it is written ('"', '<', or
    '' for a macro, whose text is then the path)."""
    with open(datei, encoding="utf-8", errors="replace") as f:
        for nr, zeile in enumerate(ohne_kommentare(f.read()).split("\n"), 1):
            m = INCLUDE.match(zeile)
            if not m:
                continue
            rest = m.group(1).strip()
            q = re.match(r'"([^"]+)"', rest)
            if q:
                yield nr, q.group(1), '"'
                continue
            w = re.match(r"<([^>]+)>", rest)
            if w:
                yield nr, w.group(1), "<"
            elif rest:
                yield nr, rest, ""


def ohne_kommentare(text):
    """The text without its comments; a comment over several lines keeps its line breaks, so
    that the line numbers stay."""
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n") or " ", text, flags=re.S)
    return re.sub(r"//.*", "", text)


def ist_projekt(src, inc):
    """Whether an include in angle brackets names a header of the source tree."""
    return os.path.isfile(os.path.join(src, inc)) or bool("/" in inc and ordner_von(inc))


def klassen(src):
    """For every class defined in a header below SRC, the layer folders that define it."""
    orte = {}
    for wurzel, ordner, dateien in os.walk(src):
        for name in dateien:
            if not name.endswith((".h", ".hpp")):
                continue
            pfad = os.path.relpath(os.path.join(wurzel, name), src).replace(os.sep, "/")
            eigen = ordner_von(pfad)
            if not eigen:
                continue
            with open(os.path.join(wurzel, name), encoding="utf-8", errors="replace") as f:
                for m in DEFINITION.finditer(ohne_kommentare(f.read())):
                    orte.setdefault(m.group(1), set()).add(eigen)
    return orte


def erwaehnte_klassen(datei):
    """Every class a file names after "class" or "struct" without defining it there: its line,
    its name and the line's text."""
    with open(datei, encoding="utf-8", errors="replace") as f:
        zeilen = ohne_kommentare(f.read()).split("\n")
    for nr, zeile in enumerate(zeilen, 1):
        if zeile.lstrip().startswith("#"):
            continue
        for m in ERWAEHNT.finditer(zeile):
            if ENUM.search(zeile[: m.start()]) or TEMPLATE.search(zeile[: m.start()]):
                continue
            yield nr, m.group(1), zeile.strip()


def bibliotheken(cmake):
    """The targets a CMakeLists.txt adds sources to (comments left out)."""
    with open(cmake, encoding="utf-8", errors="replace") as f:
        text = "\n".join(re.sub(r"#.*", "", z) for z in f.read().splitlines())
    namen = set()
    for art, name, rest in ZIEL.findall(text):
        woerter = rest.split()
        if art == "add_library" and ("ALIAS" in woerter or "IMPORTED" in woerter):
            continue
        namen.add(name)
    return namen


def pruefe(src):
    rueck = {}  # (from, to) -> [(file, line, include)]
    fremd = []  # files in folders outside the order
    relativ = []  # (file, line, include) reaching out from the file's own place
    verdeckt = []  # (file, line, include, why) hiding what it includes
    privat = {}  # (from, to) -> [(file, line, include)] into a folder kept for others
    orte = klassen(src)
    for wurzel, ordner, dateien in os.walk(src):
        ordner.sort()
        for name in sorted(dateien):
            if not name.endswith(QUELLEN):
                continue
            pfad = os.path.relpath(os.path.join(wurzel, name), src).replace(os.sep, "/")
            eigen = ordner_von(pfad)
            if eigen is None:
                fremd.append(pfad)
                continue
            oben = eigen == ""
            for nr, inc, art in includes(os.path.join(wurzel, name)):
                if art == "":
                    verdeckt.append((pfad, nr, inc, "include through a macro; name the header in quotes"))
                    continue
                if art == "<":
                    if ist_projekt(src, inc):
                        verdeckt.append((pfad, nr, f"<{inc}>", "project header in angle brackets; name it in quotes"))
                    continue
                if inc.startswith(("../", "./")) or "/../" in inc or "/./" in inc:
                    relativ.append((pfad, nr, inc))
                    continue
                if "/" not in inc:
                    continue  # beside the file
                ziel = ordner_von(inc)
                if not ziel or ziel == eigen or oben:
                    continue
                if EBENE[ziel] >= EBENE[eigen]:
                    rueck.setdefault((eigen, ziel), []).append((pfad, nr, inc))
                elif ziel in NUR_FUER and eigen not in NUR_FUER[ziel]:
                    privat.setdefault((eigen, ziel), []).append((pfad, nr, inc))
            if oben:
                continue
            for nr, klasse, text in erwaehnte_klassen(os.path.join(wurzel, name)):
                ziele = orte.get(klasse, set())
                if not ziele or eigen in ziele:
                    continue
                # Defined only above: the lowest definition decides.
                ziel = min(ziele, key=lambda o: EBENE[o])
                if EBENE[ziel] >= EBENE[eigen]:
                    rueck.setdefault((eigen, ziel), []).append((pfad, nr, text))
    doppelt = {}
    for ordner in EBENE:
        cmake = os.path.join(src, ordner, "CMakeLists.txt")
        if os.path.isfile(cmake):
            namen = bibliotheken(cmake)
            if len(namen) > 1:
                doppelt[ordner] = sorted(namen)
    return rueck, fremd, doppelt, relativ, privat, verdeckt


def testordner(tests, src):
    """The folders below TESTS whose source folder below SRC is missing, each with the source
    folder it stands for."""
    fehlend = []
    for wurzel, ordner, _ in os.walk(tests):
        ordner[:] = sorted(o for o in ordner if not o.startswith((".", "__")))
        rel = os.path.relpath(wurzel, tests).replace(os.sep, "/")
        if rel == ".":
            continue
        teile = rel.split("/")
        if teile[0] in OHNE_QUELLE:
            ordner[:] = []
            continue
        while len(teile) > 1 and teile[-1] in ARTEN:
            teile.pop()
        ziel = "/".join(teile)
        if not os.path.isdir(os.path.join(src, ziel)):
            fehlend.append((rel, ziel))
    return fehlend


def main(argv):
    summe = "--summe" in argv
    argv = [a for a in argv if a != "--summe"]
    if len(argv) > 1 or any(a.startswith("-") for a in argv):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    src = argv[0] if argv else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    if not os.path.isdir(src):
        print(f"schichten: no folder {src}", file=sys.stderr)
        return 2
    rueck, fremd, doppelt, relativ, privat, verdeckt = pruefe(src)
    tests = os.path.join(src, "..", "tests")
    fehlend = testordner(tests, src) if os.path.isdir(tests) else []
    fehler = 0
    for (von, nach), faelle in sorted(rueck.items(), key=lambda p: (EBENE[p[0][0]], p[0][0], EBENE[p[0][1]], p[0][1])):
        art = "same layer" if EBENE[von] == EBENE[nach] else "layer above"
        dateien = len({f[0] for f in faelle})
        print(f"{von} -> {nach} ({art}): {len(faelle)} includes in {dateien} files")
        if not summe:
            for pfad, nr, inc in faelle:
                print(f"  {pfad}:{nr}: {inc}")
        fehler += len(faelle)
    for (von, nach), faelle in sorted(privat.items()):
        nur = ", ".join(sorted(NUR_FUER[nach]))
        print(f"{von} -> {nach} (only {nur} includes it): {len(faelle)} includes")
        if not summe:
            for pfad, nr, inc in faelle:
                print(f"  {pfad}:{nr}: {inc}")
        fehler += len(faelle)
    for pfad, nr, inc in relativ:
        print(f"{pfad}:{nr}: {inc}: include relative to the file; name the folder from src/")
        fehler += 1
    for pfad, nr, inc, warum in verdeckt:
        print(f"{pfad}:{nr}: {inc}: {warum}")
        fehler += 1
    for pfad in fremd:
        print(f"{pfad}: its folder is not in the layer order")
        fehler += 1
    for ordner, namen in sorted(doppelt.items()):
        print(f"{ordner}: files of {len(namen)} libraries ({', '.join(namen)})")
        fehler += 1
    for rel, ziel in fehlend:
        print(f"tests/{rel}: no source folder src/{ziel} for its tests")
        fehler += 1
    if fehler:
        print(f"{fehler} faults")
        return 1
    print("layers clean")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
