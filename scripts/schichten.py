#!/usr/bin/env python3
"""Checks that the folders of the source tree are layers.

A file may include its own folder and the folders of the layers below its own; an include of a
folder above it, or of another folder of its own layer, is a fault, and so is an include
relative to the file ("../", "./"), which hides the folder it reaches. A forward declaration of
a class that is defined only in a layer above the file's own is a fault as an include would be.
The shell's core (app/core) is the shell's: an include of it from any other folder is a fault.
A folder's sources belong to one library: a folder whose CMakeLists.txt adds sources to two
targets is a fault. Files directly in the source folder (the program's entry) stand above
every layer.

    python3 scripts/schichten.py [--summe] [SRC]

SRC is the source folder (default: src/ beside this script's folder). --summe prints the
counts per folder pair only. Exit status 0 when the tree is clean, 1 with the faults listed,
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
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
# A class or struct definition (a name followed by its bases or its body) and a forward
# declaration on a line of its own.
DEFINITION = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::[^;{()]*)?\{")
VORAUS = re.compile(r"^\s*(?:class|struct)\s+(\w+)\s*;")
ZIEL = re.compile(r"\b(add_library|target_sources)\s*\(\s*([A-Za-z0-9_.+-]+)([^)]*)\)", re.S)

# Folders that only the named folders include, below them in the order though they are: the
# shell's own core is the shell's.
NUR_FUER = {"app/core": {"app"}}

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
    with open(datei, encoding="utf-8", errors="replace") as f:
        for nr, zeile in enumerate(f, 1):
            m = INCLUDE.match(zeile)
            if m:
                yield nr, m.group(1)


def ohne_kommentare(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//.*", "", text)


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


def vorausdeklarationen(datei):
    with open(datei, encoding="utf-8", errors="replace") as f:
        for nr, zeile in enumerate(ohne_kommentare(f.read()).split("\n"), 1):
            m = VORAUS.match(zeile)
            if m:
                yield nr, m.group(1)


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
            for nr, inc in includes(os.path.join(wurzel, name)):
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
            for nr, klasse in vorausdeklarationen(os.path.join(wurzel, name)):
                ziele = orte.get(klasse, set())
                if not ziele or eigen in ziele:
                    continue
                # Defined only above: the lowest definition decides.
                ziel = min(ziele, key=lambda o: EBENE[o])
                if EBENE[ziel] >= EBENE[eigen]:
                    rueck.setdefault((eigen, ziel), []).append((pfad, nr, f"class {klasse};"))
    doppelt = {}
    for ordner in EBENE:
        cmake = os.path.join(src, ordner, "CMakeLists.txt")
        if os.path.isfile(cmake):
            namen = bibliotheken(cmake)
            if len(namen) > 1:
                doppelt[ordner] = sorted(namen)
    return rueck, fremd, doppelt, relativ, privat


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
    rueck, fremd, doppelt, relativ, privat = pruefe(src)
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
    for pfad in fremd:
        print(f"{pfad}: its folder is not in the layer order")
        fehler += 1
    for ordner, namen in sorted(doppelt.items()):
        print(f"{ordner}: files of {len(namen)} libraries ({', '.join(namen)})")
        fehler += 1
    if fehler:
        print(f"{fehler} faults")
        return 1
    print("layers clean")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
