#pragma once

#include "catalogdialogs/CSanierungBodenDlg.h"
#include "renovation/CBauteilSanArt.h"

// The measure page of the floors (tab "Boden" of the variant editor).
class CBodenSanDlg : public CBauteilSanArt<&Haus::Boeden, CSanierungBodenDlg> {
  Q_OBJECT
 public:
  explicit CBodenSanDlg(CSanEingabeDlg* editor);
};
