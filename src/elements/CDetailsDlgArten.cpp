/*
 * Defines what sets the five kinds of element dialog apart and passes it to their common base.
 * Each kind has one constant record, which its constructor hands down and its static Texte
 * returns, so the texts can be read without creating a dialog. The base keeps only a reference to
 * the record, which is why the records are namespace constants that outlive every dialog.
 */
#include "elements/CBodenDetailsDlg.h"
#include "elements/CDeckeDetailsDlg.h"
#include "elements/CFlachdachDetailsDlg.h"
#include "elements/CSteildachDetailsDlg.h"
#include "elements/CWandDetailsDlg.h"

namespace {
// The values are matched by position: caption, label prefix, heat-flow direction, range of mu,
// Flachdach, Boden. The last two are both bool, so swapping them would compile and show the wrong
// controls. The prefix ends in a blank because the element number follows it.
constexpr CBauteilDetailsDlg::Art kBoden{
    "Details Boden", "Bearbeitet wird Boden Nr. ", kRichtungAbwaerts, Wertebereiche::kFeldMu, false, true};
// The only kind with its own range of mu, since a ceiling also accepts -1.
constexpr CBauteilDetailsDlg::Art kDecke{
    "Details Decke", "Bearbeitet wird Decke Nr. ", kRichtungAufwaerts, Wertebereiche::kFeldMuDecke, false, false};
constexpr CBauteilDetailsDlg::Art kFlachdach{"Details Flachdach",
                                             "Bearbeitet wird Flachdach Nr. ",
                                             kRichtungAufwaerts,
                                             Wertebereiche::kFeldMu,
                                             true,
                                             false};
// Differs from the flat roof in its texts and in leaving the roof-kind controls off; air layers
// count with the same upward heat flow.
constexpr CBauteilDetailsDlg::Art kSteildach{"Details Steildach",
                                             "Bearbeitet wird Steildach Nr. ",
                                             kRichtungAufwaerts,
                                             Wertebereiche::kFeldMu,
                                             false,
                                             false};
constexpr CBauteilDetailsDlg::Art kWand{
    "Details Wand", "Bearbeitet wird Wand Nr. ", kRichtungWand, Wertebereiche::kFeldMu, false, false};
}  // namespace

// Each Texte must return the same record as the constructor of its class passes on.
const CBauteilDetailsDlg::Art& CBodenDetailsDlg::Texte() { return kBoden; }
const CBauteilDetailsDlg::Art& CDeckeDetailsDlg::Texte() { return kDecke; }
const CBauteilDetailsDlg::Art& CFlachdachDetailsDlg::Texte() { return kFlachdach; }
const CBauteilDetailsDlg::Art& CSteildachDetailsDlg::Texte() { return kSteildach; }
const CBauteilDetailsDlg::Art& CWandDetailsDlg::Texte() { return kWand; }

// The element record is a member of CDetailsDlg and is constructed only after CBauteilDetailsDlg,
// so the base constructor must not call Element(), which is still pure virtual at that point.
CBodenDetailsDlg::CBodenDetailsDlg(QWidget* parent, SchichtKatalog* katalog, const Haus* haus,
                                   DialogRahmen* rahmen)
    : CDetailsDlg(kBoden, parent, katalog, haus, rahmen) {}
CDeckeDetailsDlg::CDeckeDetailsDlg(QWidget* parent, SchichtKatalog* katalog, const Haus* haus,
                                   DialogRahmen* rahmen)
    : CDetailsDlg(kDecke, parent, katalog, haus, rahmen) {}
CFlachdachDetailsDlg::CFlachdachDetailsDlg(QWidget* parent, SchichtKatalog* katalog, const Haus* haus,
                                           DialogRahmen* rahmen)
    : CDetailsDlg(kFlachdach, parent, katalog, haus, rahmen) {}
CSteildachDetailsDlg::CSteildachDetailsDlg(QWidget* parent, SchichtKatalog* katalog, const Haus* haus,
                                           DialogRahmen* rahmen)
    : CDetailsDlg(kSteildach, parent, katalog, haus, rahmen) {}
CWandDetailsDlg::CWandDetailsDlg(QWidget* parent, SchichtKatalog* katalog, const Haus* haus, DialogRahmen* rahmen)
    : CDetailsDlg(kWand, parent, katalog, haus, rahmen) {}
