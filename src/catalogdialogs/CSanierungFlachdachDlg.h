#pragma once

#include "catalogdialogs/CSanierungDlg.h"
#include "catalog/XDBFlachdachSanSet.h"

// Chooses a renovation measure for flat roofs out of the measure catalogue.
class CSanierungFlachdachDlg : public CSanierungDlg<XDBFlachdachSanSet> {
 public:
  explicit CSanierungFlachdachDlg(QWidget* parent = nullptr);
};
