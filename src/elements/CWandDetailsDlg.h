#pragma once

#include "elements/CDetailsDlg.h"
#include "model/DWand.h"

// Details of a wall, whose air layers carry heat horizontally.
class CWandDetailsDlg : public CDetailsDlg<DWand> {
 public:
  explicit CWandDetailsDlg(QWidget* parent = nullptr, SchichtKatalog* katalog = nullptr,
                           const Haus* haus = nullptr, DialogRahmen* rahmen = nullptr);
  static const Art& Texte();
};
