#pragma once

#include "catalogdialogs/CSanierungWandDlg.h"
#include "renovation/CBauteilSanArt.h"

// The measure page of the walls (tab "Wand" of the variant editor).
class CWandSanDlg : public CBauteilSanArt<&Haus::Waende, CSanierungWandDlg> {
  Q_OBJECT
 public:
  explicit CWandSanDlg(CSanEingabeDlg* editor);

  // Before the results and OK: a cavity fill whose thickness is not that of the wall's air
  // layers is kept only when the user says so.
  bool CheckEingaben() override;
  static QString TextLuftschicht(int nummer);
};
