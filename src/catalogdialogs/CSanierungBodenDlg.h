#pragma once

#include "catalog/XDBBodenSanSet.h"
#include "catalogdialogs/CSanierungDlg.h"

// Chooses a renovation measure for floors out of the measure catalogue.
class CSanierungBodenDlg : public CSanierungDlg<XDBBodenSanSet> {
 public:
  explicit CSanierungBodenDlg(QWidget* parent = nullptr, DialogRahmen* rahmen = nullptr);
};
