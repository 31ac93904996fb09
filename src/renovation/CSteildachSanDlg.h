#pragma once

#include "catalogdialogs/CSanierungSteildachDlg.h"
#include "renovation/CBauteilSanArt.h"

// The measure page of the pitched roofs (tab "Steildach" of the variant editor).
class CSteildachSanDlg : public CBauteilSanArt<&Haus::Steildaecher, CSanierungSteildachDlg> {
  Q_OBJECT
 public:
  explicit CSteildachSanDlg(CSanEingabeDlg* editor);
};
