#pragma once

#include <QString>

#include "model/Haus.h"

class CMainFrame;
class QWidget;

// The building's change guard as the windows see it: the question goes to the user through
// the dialog seam, the variant editors are closed and the variants deleted by the main
// window, and the demand panel, when the main window has one, shows the document's building
// again.
class FensterUmgebung : public HausUmgebung {
 public:
  // parent: the window the question belongs to.
  FensterUmgebung(CMainFrame* rahmen, QWidget* parent);

  // "Für Änderungen am bestehenden Gebäude müssen alle\nSanierungsvarianten gelöscht werden.
  // Jetzt löschen?"
  static QString TextVariantenLoeschen();

  void RefreshBedarf() override;
  bool FrageVariantenLoeschen() override;
  void SchliesseVariantenEditoren() override;

 private:
  CMainFrame* rahmen_;
  QWidget* parent_;
};
