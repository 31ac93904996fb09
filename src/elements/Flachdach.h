/*
 * Binds the shared list dialog template to DFlachdach and the flat roof's details, catalogue and
 * save dialogs. Liste gives it the building's own Flachdaecher array by reference, not a copy.
 */
#pragma once

#include "catalogdialogs/CBestandFlachdachDlg.h"
#include "catalogdialogs/CFlachdachSpeichernDlg.h"
#include "elements/CElementListe.h"
#include "elements/CFlachdachDetailsDlg.h"
#include "model/DFlachdach.h"

// The element list dialog of the flat roofs.
class Flachdach
    : public CElementListe<DFlachdach, CFlachdachDetailsDlg, CBestandFlachdachDlg, CFlachdachSpeichernDlg> {
 public:
  explicit Flachdach(ElementRahmen* rahmen, QWidget* parent = nullptr);
  static const Art& Texte();

 protected:
  OwnedArray<DFlachdach>& Liste(Haus& haus) const override { return haus.Flachdaecher; }
};
