#pragma once

#include "renovation/CBauteilSanDlg.h"

// The measure page of the walls (tab "Wand" of the variant editor).
class CWandSanDlg : public CBauteilSanDlg {
  Q_OBJECT
 public:
  explicit CWandSanDlg(CSanEingabeDlg* editor);
  ~CWandSanDlg() override;

  // Before the results and OK: a cavity fill whose thickness is not that of the wall's air
  // layers is kept only when the user says so.
  bool CheckEingaben() override;
  static QString TextLuftschicht(int nummer);

 protected:
  const Art& GetArt() const override;
  int Anzahl() const override;
  DBauteilOpaque* Element(int i) const override;
  bool WaehleMassnahme(Wahl& wahl) override;
};
