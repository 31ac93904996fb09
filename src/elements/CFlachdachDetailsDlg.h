#pragma once

#include "elements/CDetailsDlg.h"
#include "model/DFlachdach.h"

// Details of a flat roof, with the roof kind and the required renovations.
class CFlachdachDetailsDlg : public CDetailsDlg<DFlachdach> {
 public:
  explicit CFlachdachDetailsDlg(QWidget* parent = nullptr, SchichtKatalog* katalog = nullptr,
                                const Haus* haus = nullptr, DialogRahmen* rahmen = nullptr);
  static const Art& Texte();

 protected:
  void LiesArt() override { Dachart = Bauteil.Warmdach != DFlachdach::kKaltdach ? 0 : 1; }
  void SchreibeArt() override { Bauteil.Warmdach = Dachart == 0 ? DFlachdach::kWarmdach : DFlachdach::kKaltdach; }
};
