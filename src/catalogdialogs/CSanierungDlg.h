#pragma once

#include <memory>

#include "catalogdialogs/CSanierungBauteilDlg.h"

// One measure picker on the table of the recordset class S.
template <class S>
class CSanierungDlg : public CSanierungBauteilDlg {
 public:
  CSanierungDlg(const char* titel, QWidget* parent, DialogRahmen* rahmen)
      : CSanierungBauteilDlg(titel, parent, rahmen) {}
  ~CSanierungDlg() override { CloseDatenbank(); }

  // After IDOK: open and standing on the chosen row; closed when the picker is destroyed.
  std::unique_ptr<S> MassnahmenSet;

 protected:
  XDBBauteilSanSet* Set() const override { return MassnahmenSet.get(); }
  void ErzeugeSet() override { MassnahmenSet = std::make_unique<S>(&Datenbank); }
  void CloseDatenbank() override {
    SchliesseSet(MassnahmenSet);
    Datenbank.Close();
  }
};
