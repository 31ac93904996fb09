/*
 * Specialises the CBestandDlg picker for walls through its texts alone; the template and its base
 * do the catalogue work and the copying.
 */
#include "catalogdialogs/CBestandWandDlg.h"

const CBestandBauteilDlg::Art& BestandWandArt::Texte() {
  static const CBestandBauteilDlg::Art art{"Bestandsdatenbank Wand", "Hohlblockmauerwerk 30 cm", "Wand"};
  return art;
}

// Nothing besides the common fields.
void BestandWandArt::Weitere(Bauteil&, const Set&) {}

CBestandWandDlg::CBestandWandDlg(QWidget* parent, const Haus* haus, DialogRahmen* rahmen)
    : CBestandDlg<BestandWandArt>(parent, haus, rahmen) {}
