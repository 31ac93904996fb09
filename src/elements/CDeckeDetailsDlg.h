#pragma once

#include "elements/CDetailsDlg.h"
#include "model/DDecke.h"

// Details of a ceiling, whose mu may be -1.
class CDeckeDetailsDlg : public CDetailsDlg<DDecke> {
 public:
  explicit CDeckeDetailsDlg(QWidget* parent = nullptr, SchichtKatalog* katalog = nullptr,
                            const Haus* haus = nullptr, DialogRahmen* rahmen = nullptr);
  static const Art& Texte();
};
