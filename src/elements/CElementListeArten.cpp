/*
 * Holds the fixed descriptions of the five element kinds and hands each to the constructor of its
 * dialog. The base dialog reads its texts, adjacency choices and behaviour switches from there, so
 * the kinds share one implementation.
 */
#include "elements/Boden.h"
#include "elements/Decke.h"
#include "elements/Flachdach.h"
#include "elements/Steildach.h"
#include "elements/Wand.h"

namespace {
using A = CElementListeDlg::Art;
using Q = CElementListeDlg::Fensterquelle;
using R = ElementRahmen::Art;

// The position in the list is the stored adjacency index, so reordering changes the meaning of
// existing records. The same text can have another index in the ceiling list: "beheizt" is 1 here
// and 0 there, "unbeheizt + 2°C" is 3 here and 1 there.
const std::vector<const char*> kGegenAussen{"Außenluft",       "beheizt",         "Erdreich",
                                            "unbeheizt + 2°C", "unbeheizt + 4°C", "unbeheizt + 6°C",
                                            "unbeheizt + 8°C"};
const std::vector<const char*> kGegenDecke{"beheizt", "unbeheizt + 2°C", "unbeheizt + 4°C", "unbeheizt + 6°C",
                                           "unbeheizt + 8°C"};

// The initialisers are positional, so a member added in the middle of Art shifts the entries after
// it. The adjacency lists must stay above, as objects in one source file are initialised in order
// of definition.
const A kBoden{R::Boden, "Eingabe Boden", "Boden  \ngegen...", kGegenAussen, "Boden Nr. ", true,
               false,    false,           Q::Traeger,          true,         true};
const A kDecke{R::Decke, "Eingabe Decke", "Decke  \ngegen...", kGegenDecke, "Decke Nr. ", true,
               false,    false,           Q::Traeger,          false,       true};
// The main window runs the wall dialog on its own stack.
const A kWand{R::Wand, "Eingabe Wand", "Wand  \ngegen...", kGegenAussen, "Wand Nr. ", false, false, true, Q::Wand,
              false,   false};
// The roofs have neither an adjacency heading nor choices.
const A kFlachdach{R::Flachdach, "Eingabe Flachdach", nullptr, {},  "Flachdach Nr. ", true, false,
                   false,        Q::Traeger,          false,   true};
const A kSteildach{R::Steildach, "Eingabe Steildach", nullptr, {},  "Steildach Nr. ", false, true,
                   false,        Q::Steildach,        false,   true};
}  // namespace

const CElementListeDlg::Art& Boden::Texte() { return kBoden; }
const CElementListeDlg::Art& Decke::Texte() { return kDecke; }
const CElementListeDlg::Art& Wand::Texte() { return kWand; }
const CElementListeDlg::Art& Flachdach::Texte() { return kFlachdach; }
const CElementListeDlg::Art& Steildach::Texte() { return kSteildach; }

Boden::Boden(ElementRahmen* rahmen, QWidget* parent) : CElementListe(kBoden, rahmen, parent) {}
Decke::Decke(ElementRahmen* rahmen, QWidget* parent) : CElementListe(kDecke, rahmen, parent) {}
Wand::Wand(ElementRahmen* rahmen, QWidget* parent) : CElementListe(kWand, rahmen, parent) {}
Flachdach::Flachdach(ElementRahmen* rahmen, QWidget* parent) : CElementListe(kFlachdach, rahmen, parent) {}
Steildach::Steildach(ElementRahmen* rahmen, QWidget* parent) : CElementListe(kSteildach, rahmen, parent) {}
