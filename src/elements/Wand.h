/*
 * Sets up the shared element list dialog for DWand with its three dialogs, and directs it to the
 * house's walls through Liste.
 */
#pragma once

#include "catalogdialogs/CBestandWandDlg.h"
#include "catalogdialogs/CWandSpeichernDlg.h"
#include "elements/CElementListe.h"
#include "elements/CWandDetailsDlg.h"
#include "model/DWand.h"

// The element list dialog of the walls.
class Wand : public CElementListe<DWand, CWandDetailsDlg, CBestandWandDlg, CWandSpeichernDlg> {
 public:
  explicit Wand(ElementRahmen* rahmen, QWidget* parent = nullptr);
  static const Art& Texte();

 protected:
  // A reference, so edits reach the house itself.
  OwnedArray<DWand>& Liste(Haus& haus) const override { return haus.Waende; }
};
