/*
 * Sets up the shared element list dialog for DSteildach by naming its details, catalogue and save
 * dialogs; the override of Liste tells the base which list of the house to work on.
 */
#pragma once

#include "catalogdialogs/CBestandSteildachDlg.h"
#include "catalogdialogs/CSteildachSpeichernDlg.h"
#include "elements/CElementListe.h"
#include "elements/CSteildachDetailsDlg.h"
#include "model/DSteildach.h"

// The element list dialog of the pitched roofs.
class Steildach
    : public CElementListe<DSteildach, CSteildachDetailsDlg, CBestandSteildachDlg, CSteildachSpeichernDlg> {
 public:
  explicit Steildach(ElementRahmen* rahmen, QWidget* parent = nullptr);
  static const Art& Texte();

 protected:
  // Returns the house's own list by reference, not a copy.
  OwnedArray<DSteildach>& Liste(Haus& haus) const override { return haus.Steildaecher; }
};
