#pragma once

#include "catalog/XDBWandSanSet.h"
#include "catalogdialogs/CSanierungDlg.h"

// Chooses a renovation measure for walls out of the measure catalogue.
class CSanierungWandDlg : public CSanierungDlg<XDBWandSanSet> {
 public:
  explicit CSanierungWandDlg(QWidget* parent = nullptr, DialogRahmen* rahmen = nullptr);
};
