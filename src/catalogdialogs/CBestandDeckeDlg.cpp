/*
 * Plugs the ceiling texts into the shared CBestandDlg template, whose ReadSchichtaufbau copies the
 * common fields and layers; nothing is added to them here.
 */
#include "catalogdialogs/CBestandDeckeDlg.h"

const CBestandBauteilDlg::Art& BestandDeckeArt::Texte() {
  static const CBestandBauteilDlg::Art art{"Bestandsdatenbank Decke", "Holzdecke, begehbar", "Decke"};
  return art;
}

// Nothing besides the common fields.
void BestandDeckeArt::Weitere(Bauteil&, const Set&) {}

CBestandDeckeDlg::CBestandDeckeDlg(QWidget* parent, const Haus* haus, DialogRahmen* rahmen)
    : CBestandDlg<BestandDeckeArt>(parent, haus, rahmen) {}
