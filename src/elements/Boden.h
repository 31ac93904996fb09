/*
 * Binds the general element list to floors by naming their dialogs, and hands it the building's
 * own Boeden array by reference, so that it works on no copy.
 */
#pragma once

#include "catalogdialogs/CBestandBodenDlg.h"
#include "catalogdialogs/CBodenSpeichernDlg.h"
#include "elements/CBodenDetailsDlg.h"
#include "elements/CElementListe.h"
#include "model/DBoden.h"

// The element list dialog of the floors.
class Boden : public CElementListe<DBoden, CBodenDetailsDlg, CBestandBodenDlg, CBodenSpeichernDlg> {
 public:
  explicit Boden(ElementRahmen* rahmen, QWidget* parent = nullptr);
  static const Art& Texte();

 protected:
  OwnedArray<DBoden>& Liste(Haus& haus) const override { return haus.Boeden; }
};
