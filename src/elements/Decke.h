/*
 * Binds the shared list dialog template to DDecke and the ceiling's details, catalogue and save
 * dialogs. Liste returns the building's own array by reference, so changes made through it land in
 * the building.
 */
#pragma once

#include "catalogdialogs/CBestandDeckeDlg.h"
#include "catalogdialogs/CDeckeSpeichernDlg.h"
#include "elements/CDeckeDetailsDlg.h"
#include "elements/CElementListe.h"
#include "model/DDecke.h"

// The element list dialog of the ceilings.
class Decke : public CElementListe<DDecke, CDeckeDetailsDlg, CBestandDeckeDlg, CDeckeSpeichernDlg> {
 public:
  explicit Decke(ElementRahmen* rahmen, QWidget* parent = nullptr);
  static const Art& Texte();

 protected:
  OwnedArray<DDecke>& Liste(Haus& haus) const override { return haus.Decken; }
};
