#pragma once

#include "catalogdialogs/CSanierungDeckeDlg.h"
#include "renovation/CBauteilSanArt.h"

// The measure page of the ceilings (tab "Decke" of the variant editor).
class CDeckeSanDlg : public CBauteilSanArt<&Haus::Decken, CSanierungDeckeDlg> {
  Q_OBJECT
 public:
  explicit CDeckeSanDlg(CSanEingabeDlg* editor);
};
