#pragma once

#include "elements/CDetailsDlg.h"
#include "model/DBoden.h"

// Details of a floor: "A&ußenseite" only over a cold basement of at least 1 m.
class CBodenDetailsDlg : public CDetailsDlg<DBoden> {
 public:
  explicit CBodenDetailsDlg(QWidget* parent = nullptr, SchichtKatalog* katalog = nullptr,
                            const Haus* haus = nullptr, DialogRahmen* rahmen = nullptr);
  static const Art& Texte();
};
