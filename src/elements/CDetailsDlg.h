#pragma once

#include "elements/CBauteilDetailsDlg.h"

// The details dialog of one kind, holding the kind's element record.
template <class T>
class CDetailsDlg : public CBauteilDetailsDlg {
 public:
  // The working copy of the edited element.
  T Bauteil;
  DBauteilOpaque& Element() override { return Bauteil; }

 protected:
  CDetailsDlg(const Art& art, QWidget* parent, SchichtKatalog* katalog, const Haus* haus, DialogRahmen* rahmen)
      : CBauteilDetailsDlg(art, parent, katalog, haus, rahmen) {}
};
