#pragma once

#include "catalogdialogs/CSanierungFlachdachDlg.h"
#include "renovation/CBauteilSanArt.h"

// The measure page of the flat roofs (tab "Flachdach" of the variant editor).
class CFlachdachSanDlg : public CBauteilSanArt<&Haus::Flachdaecher, CSanierungFlachdachDlg> {
  Q_OBJECT
 public:
  explicit CFlachdachSanDlg(CSanEingabeDlg* editor);
};
