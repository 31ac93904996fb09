/*
 * Binds the flat-roof texts to CBestandDlg and takes over one field besides the common ones.
 */
#include "catalogdialogs/CBestandFlachdachDlg.h"

const CBestandBauteilDlg::Art& BestandFlachdachArt::Texte() {
  static const CBestandBauteilDlg::Art art{"Bestandsdatenbank Flachdach", "Warmdach", "Flachdach"};
  return art;
}

void BestandFlachdachArt::Weitere(Bauteil& bauteil, const Set& set) {
  // Every code other than kKaltdach becomes kWarmdach, so the element holds one of these two.
  bauteil.Warmdach = set.Warmdach != DFlachdach::kKaltdach ? DFlachdach::kWarmdach : DFlachdach::kKaltdach;
}

CBestandFlachdachDlg::CBestandFlachdachDlg(QWidget* parent, const Haus* haus, DialogRahmen* rahmen)
    : CBestandDlg<BestandFlachdachArt>(parent, haus, rahmen) {}
