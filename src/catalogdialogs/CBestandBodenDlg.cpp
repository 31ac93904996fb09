/*
 * Hands the shared CBestandDlg template its three floor texts and an empty extra-field step;
 * loading, listing and copying happen in the bases.
 */
#include "catalogdialogs/CBestandBodenDlg.h"

const CBestandBauteilDlg::Art& BestandBodenArt::Texte() {
  static const CBestandBauteilDlg::Art art{"Bestandsdatenbank Boden", "Ortbeton, schw. Estrich", "Boden"};
  return art;
}

// Nothing besides the common fields.
void BestandBodenArt::Weitere(Bauteil&, const Set&) {}

CBestandBodenDlg::CBestandBodenDlg(QWidget* parent, const Haus* haus, DialogRahmen* rahmen)
    : CBestandDlg<BestandBodenArt>(parent, haus, rahmen) {}
