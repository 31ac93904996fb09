#pragma once

#include "catalogdialogs/CSanierungDlg.h"
#include "catalog/XDBBodenSanSet.h"

// Chooses a renovation measure for floors out of the measure catalogue.
class CSanierungBodenDlg : public CSanierungDlg<XDBBodenSanSet> {
 public:
  explicit CSanierungBodenDlg(QWidget* parent = nullptr);
};
