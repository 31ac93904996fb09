#pragma once

#include <QStatusBar>
#include <memory>
#include <optional>

#include "graphics/AnsichtRahmen.h"
#include "model/Haus.h"

// The main window as the views see it: a building of the test's own (none while null), the
// modified marks counted, a status bar of its own and every change allowed. The element dialogs a click asks for
// and the redraws are not the views' business here.
struct Ansichtsrahmen : AnsichtRahmen {
  Haus* haus = nullptr;
  int geaendert = 0;
  std::unique_ptr<QStatusBar> leiste = std::make_unique<QStatusBar>();

  Haus* GetHaus() override { return haus; }
  void SetModifiedFlag() override { ++geaendert; }
  void ZeigeHilfe(QWidget*, const QString&) override {}
  QString DokumentPfad() const override { return {}; }
  std::optional<QString> DokumentTitel() const override { return std::nullopt; }
  QString GetStartordner() const override { return {}; }
  QStatusBar* StatusBar() const override { return leiste.get(); }
  void RedrawViews() override {}
  void UpdateRollupPages() override {}
  C2DView* Ansicht2D() const override { return nullptr; }
  void SetupPhase() override {}
  void EditWand(int) override {}
  void EditBoden(int) override {}
  void EditDecke(int) override {}
  void EditFlachdach(int) override {}
  int EditSteildach(int) override { return 0; }
  std::unique_ptr<HausUmgebung> Umgebung(QWidget*) override { return nullptr; }
  bool BestaetigeAenderung(QWidget*) override { return true; }
};
