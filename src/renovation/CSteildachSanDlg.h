#pragma once

#include "renovation/CBauteilSanDlg.h"

// The measure page of the pitched roofs (tab "Steildach" of the variant editor).
class CSteildachSanDlg : public CBauteilSanDlg {
  Q_OBJECT
 public:
  explicit CSteildachSanDlg(CSanEingabeDlg* editor);
  ~CSteildachSanDlg() override;

 protected:
  const Art& GetArt() const override;
  int Anzahl() const override;
  DBauteilOpaque* Element(int i) const override;
  bool WaehleMassnahme(Wahl& wahl) override;
};
