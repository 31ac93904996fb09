#pragma once

#include "catalogdialogs/CSanierungDlg.h"
#include "catalog/XDBDeckeSanSet.h"

// Chooses a renovation measure for ceilings out of the measure catalogue.
class CSanierungDeckeDlg : public CSanierungDlg<XDBDeckeSanSet> {
 public:
  explicit CSanierungDeckeDlg(QWidget* parent = nullptr);
};
