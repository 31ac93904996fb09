/*
 * Gives the pitched-roof picker its texts and an empty extra-field step; the CBestandDlg template
 * reads the row and its layers and fills the element.
 */
#include "catalogdialogs/CBestandSteildachDlg.h"

const CBestandBauteilDlg::Art& BestandSteildachArt::Texte() {
  static const CBestandBauteilDlg::Art art{"Bestandsdatenbank Steildach", "Sparrensteildach, ungedämmt",
                                           "Steildach"};
  return art;
}

// Nothing besides the common fields.
void BestandSteildachArt::Weitere(Bauteil&, const Set&) {}

CBestandSteildachDlg::CBestandSteildachDlg(QWidget* parent, const Haus* haus, DialogRahmen* rahmen)
    : CBestandDlg<BestandSteildachArt>(parent, haus, rahmen) {}
