#pragma once

#include "renovation/CBauteilSanDlg.h"

// The measure page of the flat roofs (tab "Flachdach" of the variant editor).
class CFlachdachSanDlg : public CBauteilSanDlg {
  Q_OBJECT
 public:
  explicit CFlachdachSanDlg(CSanEingabeDlg* editor);
  ~CFlachdachSanDlg() override;

 protected:
  const Art& GetArt() const override;
  int Anzahl() const override;
  DBauteilOpaque* Element(int i) const override;
  bool WaehleMassnahme(Wahl& wahl) override;
};
