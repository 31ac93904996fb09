#pragma once

#include "catalogdialogs/CSanierungDlg.h"
#include "catalog/XDBSteildachSanSet.h"

// Chooses a renovation measure for pitched roofs out of the measure catalogue.
class CSanierungSteildachDlg : public CSanierungDlg<XDBSteildachSanSet> {
 public:
  explicit CSanierungSteildachDlg(QWidget* parent = nullptr);
};
