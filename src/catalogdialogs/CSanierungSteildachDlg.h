#pragma once

#include "catalog/XDBSteildachSanSet.h"
#include "catalogdialogs/CSanierungDlg.h"

// Chooses a renovation measure for pitched roofs out of the measure catalogue.
class CSanierungSteildachDlg : public CSanierungDlg<XDBSteildachSanSet> {
 public:
  explicit CSanierungSteildachDlg(QWidget* parent = nullptr, DialogRahmen* rahmen = nullptr);
};
