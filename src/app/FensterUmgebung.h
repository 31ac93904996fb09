#pragma once

#include <QString>
#include <functional>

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

  // The main window installs what recomputes its demand panel for the document's building
  // while it has one; without it there is no panel to refresh.
  static void SetBedarfsanzeige(std::function<void()> anzeige);

  void RefreshBedarf() override;
  bool FrageVariantenLoeschen() override;
  void SchliesseVariantenEditoren() override;

 private:
  CMainFrame* rahmen_;
  QWidget* parent_;
};
