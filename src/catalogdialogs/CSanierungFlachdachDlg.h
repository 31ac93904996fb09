#pragma once

#include "catalog/XDBFlachdachSanSet.h"
#include "catalogdialogs/CSanierungDlg.h"

// Chooses a renovation measure for flat roofs out of the measure catalogue.
class CSanierungFlachdachDlg : public CSanierungDlg<XDBFlachdachSanSet> {
 public:
  explicit CSanierungFlachdachDlg(QWidget* parent = nullptr, DialogRahmen* rahmen = nullptr);
};
