/*
 * Ties the shared details dialog template to DSteildach, adding only a constructor and the roof's
 * own Texte().
 */
#pragma once

#include "elements/CDetailsDlg.h"
#include "model/DSteildach.h"

// Details of a pitched roof.
class CSteildachDetailsDlg : public CDetailsDlg<DSteildach> {
 public:
  explicit CSteildachDetailsDlg(QWidget* parent = nullptr, SchichtKatalog* katalog = nullptr,
                                const Haus* haus = nullptr, DialogRahmen* rahmen = nullptr);
  static const Art& Texte();
};
