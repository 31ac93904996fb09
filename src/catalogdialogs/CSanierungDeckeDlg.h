#pragma once

#include "catalog/XDBDeckeSanSet.h"
#include "catalogdialogs/CSanierungDlg.h"

// Chooses a renovation measure for ceilings out of the measure catalogue.
class CSanierungDeckeDlg : public CSanierungDlg<XDBDeckeSanSet> {
 public:
  explicit CSanierungDeckeDlg(QWidget* parent = nullptr, DialogRahmen* rahmen = nullptr);
};
