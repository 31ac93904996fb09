#pragma once

#include <QObject>
#include <memory>

#include "reports/core/Kennzahlen.h"

class CGeoKGDlg;
class CHeizungDlg;
class CMainFrame;
class CObjektDlg;
class CRollupCtrl;
class DOptionen;
class Haus;
class QWidget;

// The key-figure pages "Objekt", "Geometrische Kenngrößen" and "Heizung" of the left side
// bar's rollup. The main window creates them once with its rollup; this object, a child of the
// main window, keeps them until the window goes.
class Kennzahlseiten : public QObject {
  Q_OBJECT
 public:
  ~Kennzahlseiten() override;

  // Creates the three pages as children of the rollup and appends them in that order; the
  // rollup does not delete them.
  static Kennzahlseiten* Erzeuge(CMainFrame& rahmen, CRollupCtrl& rollup);
  // The pages of that main window, null before Erzeuge.
  static Kennzahlseiten* Von(const CMainFrame& rahmen);
  // Refreshes the three pages from the main window's active document (the heating of the
  // existing building); nothing happens without a document.
  static void Aktualisiere(CMainFrame& rahmen);

  void Aktualisiere();

  CObjektDlg* Objekt() const { return objekt_.get(); }
  CGeoKGDlg* GeoKG() const { return geo_.get(); }
  CHeizungDlg* Heizung() const { return heizung_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit Kennzahlseiten(CMainFrame& rahmen);

  CMainFrame& rahmen_;
  std::unique_ptr<CObjektDlg> objekt_;
  std::unique_ptr<CGeoKGDlg> geo_;
  std::unique_ptr<CHeizungDlg> heizung_;
};

// The heating page shows variant `variante` (0 the existing building) priced by the program
// options.
void ZeigeHeizung(CHeizungDlg& seite, const Haus& haus, int variante, const DOptionen& optionen);
