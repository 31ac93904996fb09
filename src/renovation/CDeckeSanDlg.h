#pragma once

#include "renovation/CBauteilSanDlg.h"

// The measure page of the ceilings (tab "Decke" of the variant editor).
class CDeckeSanDlg : public CBauteilSanDlg {
  Q_OBJECT
 public:
  explicit CDeckeSanDlg(CSanEingabeDlg* editor);
  ~CDeckeSanDlg() override;

 protected:
  const Art& GetArt() const override;
  int Anzahl() const override;
  DBauteilOpaque* Element(int i) const override;
  bool WaehleMassnahme(Wahl& wahl) override;
};
