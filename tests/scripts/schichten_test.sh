#!/usr/bin/env bash
# The layer check on planted trees: a clean tree passes, every kind of fault fails and is named.
# usage: schichten_test.sh PYTHON SCRIPT
set -u
python=$1
skript=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0

datei() {  # datei PATH LINE... : writes the lines into the file below the current tree
  mkdir -p "$(dirname "$baum/$1")"
  local p=$1; shift
  printf '%s\n' "$@" > "$baum/$p"
}

# A clean tree: every layer includes only below itself; a commented include, an include beside
# the file, a system header and a target named in a CMake comment do not count.
gut() {
  baum=$tmp/$1/src
  datei platform/Archive.h '#pragma once'
  datei platform/CMakeLists.txt 'target_sources(zavi_core PRIVATE Archive.cpp)'
  datei model/Haus.h '#pragma once' '#include "platform/Archive.h"' '#include "Zone.h"' '#include <vector>' \
    '// #include "app/CMainFrame.h"'
  datei model/CMakeLists.txt '# later: target_sources(zavi_ui PRIVATE Haus.cpp)' \
    'file(GLOB _s *.cpp)' 'target_sources(zavi_core PRIVATE ${_s})'
  datei calc/Huelle.cpp '#include "model/Haus.h"'
  datei catalog/Katalog.cpp '#include "calc/Huelle.h"' '#include "model/Haus.h"'
  datei catalog/CMakeLists.txt 'add_library(zavi_catalog STATIC Katalog.cpp)' \
    'add_library(zavi::catalog ALIAS zavi_catalog)'
  datei platform/gui/Fenster.cpp '#include "catalog/Katalog.h"'
  datei platform/gui/CMakeLists.txt 'add_library(zavi_ui STATIC)' 'target_sources(zavi_ui PRIVATE' '  Fenster.cpp' ')'
  datei graphics/core/C2DEingabe.h '#pragma once' '#include "model/Haus.h"'
  datei graphics/core/CMakeLists.txt 'file(GLOB _s *.cpp)' 'target_sources(zavi_core PRIVATE ${_s})'
  datei graphics/C2DView.cpp '#include "platform/gui/Fenster.h"' '#include "graphics/core/C2DEingabe.h"' \
    '#include "elements/ElementRahmen.h"'
  datei reports/core/CReportGen.cpp '#include "graphics/core/C2DEingabe.h"'
  datei reports/CReportView.cpp '#include "model/Haus.h"'
  datei app/CMainFrame.cpp '#include "graphics/C2DView.h"' '#include "reports/CReportView.h"'
  datei main.cpp '#include "app/CMainFrame.h"'
  # Its tests mirror it: a folder's core/ and kind folders, and the folders that test no one
  # source folder.
  datei ../tests/model/HausTest.cpp '#include "model/Haus.h"'
  datei ../tests/platform/gui/gl/FensterTest.cpp '#include "platform/gui/Fenster.h"'
  datei ../tests/graphics/core/C2DEingabeTest.cpp '#include "graphics/core/C2DEingabe.h"'
  datei ../tests/catalog/KatalogTest.cpp '#include "catalog/Katalog.h"'
  datei ../tests/app/wm/DesktopTest.cpp '#include "app/CMainFrame.h"'
  datei ../tests/scenario/SzenarioTest.cpp '#include "app/CMainFrame.h"'
  datei ../tests/scripts/schichten_test.sh 'exit 0'
}

source "$(dirname "${BASH_SOURCE[0]}")/fall.sh"
# baumfall NAME RC PATTERN: fall on the tree NAME planted by gut.
baumfall() { fall "$1" "$2" "$3" "$tmp/$1/src"; }

gut gut
baumfall gut 0 "layers clean"

gut rueck
datei model/Zone.h '#pragma once' '#include "graphics/CDach.h"'
baumfall rueck 1 "model -> graphics (layer above): 1 includes in 1 files"
baumfall rueck 1 "model/Zone.h:2: graphics/CDach.h"

# The window layer is above the core although its folder lies in platform/.
gut fenster
datei calc/Huelle.cpp '#include "model/Haus.h"' '#include "platform/gui/Fenster.h"'
baumfall fenster 1 "calc -> platform/gui (layer above)"

# The GUI folders are ordered among themselves: elements lies below graphics.
gut nachbar
datei elements/ElementRahmen.h '#pragma once' '#  include "graphics/C2DView.h"'
baumfall nachbar 1 "elements -> graphics (layer above)"

# A folder's core lies below every window folder, its own included.
gut kern
datei graphics/core/C2DEingabe.cpp '#include "graphics/C2DView.h"'
baumfall kern 1 "graphics/core -> graphics (layer above)"
gut kernfolge
datei graphics/core/C2DEingabe.cpp '#include "reports/core/CReportGen.h"'
baumfall kernfolge 1 "graphics/core/C2DEingabe.cpp:1: reports/core/CReportGen.h"

# The shell's core lies low in the order, yet only the shell includes it.
gut shellkern
datei app/core/Eingabephasen.h '#pragma once' '#include "model/Haus.h"'
datei app/CMainFrame.cpp '#include "graphics/C2DView.h"' '#include "app/core/Eingabephasen.h"'
datei graphics/C2DView.cpp '#include "platform/gui/Fenster.h"' '#include "app/core/Eingabephasen.h"'
baumfall shellkern 1 "graphics -> app/core (only app includes it): 1 includes"
baumfall shellkern 1 "graphics/C2DView.cpp:2: app/core/Eingabephasen.h"

# An include relative to the file hides which folder it reaches.
gut relativ
datei graphics/C2DView.cpp '#include "platform/gui/Fenster.h"' '#include "../model/Haus.h"'
baumfall relativ 1 'graphics/C2DView.cpp:2: ../model/Haus.h: include relative to the file'
gut punkt
datei model/Haus.h '#pragma once' '#include "./Zone.h"'
baumfall punkt 1 'model/Haus.h:2: ./Zone.h: include relative to the file'

# A forward declaration of a class defined only above counts as an include of its folder; one
# of a class of its own folder or of a layer below does not, nor one in a comment.
gut voraus
datei app/CMainFrame.h '#pragma once' 'class CMainFrame : public QMainWindow,' '    public Rahmen {' '};'
datei graphics/core/C2DEingabe.h '#pragma once' '#include "model/Haus.h"' 'class CMainFrame;'
baumfall voraus 1 "graphics/core -> app (layer above): 1 includes in 1 files"
baumfall voraus 1 "graphics/core/C2DEingabe.h:3: class CMainFrame;"
gut vorausgut
datei model/Haus.h '#pragma once' 'class Haus {' '};'
datei model/Zone.h '#pragma once' 'class Haus;' '// class CMainFrame;' 'struct Zone;' \
  'template <class T, class Zeile>' 'int Zaehle(const T& t);' 'enum class Katalog : int;'
datei app/CMainFrame.h '#pragma once' 'class CMainFrame {' '};' 'class Haus;'
datei catalog/Zeile.h '#pragma once' 'struct Zeile {' '};' 'enum class Katalog : int {' '};'
baumfall vorausgut 0 "layers clean"

# Named in other forms, a class of a layer above counts the same: as an elaborated type, and
# declared inside a namespace on one line.
gut elaboriert
datei app/CMainFrame.h '#pragma once' 'class CMainFrame {' '};'
datei graphics/core/C2DEingabe.h '#pragma once' '#include "model/Haus.h"' 'class CMainFrame* p;' \
  'void Melde(struct CMainFrame& f);'
baumfall elaboriert 1 "graphics/core -> app (layer above): 2 includes in 1 files"
baumfall elaboriert 1 "graphics/core/C2DEingabe.h:3: class CMainFrame* p;"
baumfall elaboriert 1 "graphics/core/C2DEingabe.h:4: void Melde(struct CMainFrame& f);"
gut namensraum
datei app/CMainFrame.h '#pragma once' 'namespace app {' 'class CMainFrame {' '};' '}'
datei reports/core/CReportGen.cpp '#include "graphics/core/C2DEingabe.h"' 'namespace app { class CMainFrame; }'
baumfall namensraum 1 "reports/core -> app (layer above): 1 includes in 1 files"
baumfall namensraum 1 "reports/core/CReportGen.cpp:2: namespace app { class CMainFrame; }"

# An include in angle brackets or through a macro hides that it reaches into the tree; a
# system header in angle brackets is no fault (the clean tree has one).
gut winkel
datei calc/Huelle.cpp '#include <model/Haus.h>' '#include <QWidget>'
baumfall winkel 1 "calc/Huelle.cpp:1: <model/Haus.h>: project header in angle brackets"
gut winkeloben
datei model/Zone.h '#pragma once' '#include <graphics/CDach.h>'
baumfall winkeloben 1 "model/Zone.h:2: <graphics/CDach.h>: project header in angle brackets"
gut makro
datei model/Zone.h '#pragma once' '#define KOPF "app/CMainFrame.h"' '#  include KOPF'
baumfall makro 1 "model/Zone.h:3: KOPF: include through a macro"

# A comment over several lines keeps the line numbers of what follows it.
gut kommentar
datei model/Zone.h '#pragma once' '/* the zone' '   of a storey */' '#include "graphics/CDach.h"'
baumfall kommentar 1 "model/Zone.h:4: graphics/CDach.h"

gut zwei
datei catalog/CMakeLists.txt 'add_library(zavi_catalog STATIC Katalog.cpp)' \
  'target_sources(' '  zavi_ui PRIVATE CKatalogDialog.cpp)'
baumfall zwei 1 "catalog: files of 2 libraries (zavi_catalog, zavi_ui)"

gut fremd
datei extra/Neu.cpp '#include "model/Haus.h"'
baumfall fremd 1 "extra/Neu.cpp: its folder is not in the layer order"

# A test folder stands for a source folder of its name; a core/ for the source's core/.
gut testfremd
datei ../tests/results/ErgebnisTest.cpp '#include "reports/CReportView.h"'
datei ../tests/results/gl/DiagrammTest.cpp '#include "reports/CReportView.h"'
baumfall testfremd 1 "tests/results: no source folder src/results"
baumfall testfremd 1 "tests/results/gl: no source folder src/results"
gut testkern
datei ../tests/catalog/core/UWertTest.cpp '#include "calc/Huelle.h"'
baumfall testkern 1 "tests/catalog/core: no source folder src/catalog/core"

gut summe
datei model/Zone.h '#include "app/CMainFrame.h"'
ausgabe=$("$python" "$skript" --summe "$tmp/summe/src")
if grep -qF "model/Zone.h:1" <<<"$ausgabe" || ! grep -qF "model -> app" <<<"$ausgabe"; then
  echo "FAIL summe: the summary lists single includes or lacks the pair:"; echo "$ausgabe"; fehler=1
else
  echo "ok   summe"
fi

exit $fehler
