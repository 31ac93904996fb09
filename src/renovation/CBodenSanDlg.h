#pragma once

#include "renovation/CBauteilSanDlg.h"

// The measure page of the floors (tab "Boden" of the variant editor).
class CBodenSanDlg : public CBauteilSanDlg {
  Q_OBJECT
 public:
  explicit CBodenSanDlg(CSanEingabeDlg* editor);
  ~CBodenSanDlg() override;

 protected:
  const Art& GetArt() const override;
  int Anzahl() const override;
  DBauteilOpaque* Element(int i) const override;
  bool WaehleMassnahme(Wahl& wahl) override;
};
