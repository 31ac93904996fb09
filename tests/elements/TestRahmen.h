#pragma once

#include <memory>
#include <vector>

#include "app/FensterUmgebung.h"
#include "elements/EingabeRahmen.h"
#include "elements/ElementRahmen.h"
#include "model/Haus.h"

// The main window's services over a building of the test, handed to the dialogs it opens.
class TestRahmen : public ElementRahmen {
 public:
  Haus* GetHaus() override { return &haus; }
  void SetModifiedFlag() override { ++geaendert; }
  void ZeigeHilfe(QWidget*, const QString&) override {}
  QString DokumentPfad() const override { return {}; }
  std::unique_ptr<HausUmgebung> Umgebung(QWidget* parent) override {
    return std::make_unique<FensterUmgebung>(nullptr, parent);
  }
  void OnListeGeschlossen(Art art) override { geschlossen.push_back(art); }

  Haus haus;
  int geaendert = 0;
  std::vector<Art> geschlossen;
};

// The guided pages' services over a building of the test; the steps between pages do nothing.
struct TestEingabeRahmen : EingabeRahmen {
  Haus* GetHaus() override { return &haus; }
  void SetModifiedFlag() override {}
  void ZeigeHilfe(QWidget*, const QString&) override {}
  QString DokumentPfad() const override { return {}; }
  void NextPhase() override {}
  void PreviousPhase() override {}
  void OnHeizungPageClosed() override {}
  Haus haus;
};
