#pragma once

#include "model/DBauteilOpaque.h"
#include "model/DSMassnahmen.h"
#include "model/OwnedArray.h"

// A flat roof of the building.
class DFlachdach : public DBauteilArt<DSFlachdach> {
  ZAVI_PERSISTENT(DFlachdach)

 public:
  // The one stored code of Angrenzung a flat roof gets.
  static constexpr int kAussenluft = 0;

  DFlachdach() : DBauteilArt(kSanierungMoeglich, kSanierungMoeglich) {}

  void Serialize(Archive& ar) override;

  int Angrenzung = kAussenluft;  // set to outside air (0) by the generators, edited by no dialog
  // The stored codes of Warmdach.
  static constexpr int kKaltdach = 0;
  static constexpr int kWarmdach = 1;
  int Warmdach = kWarmdach;
};

using DFlachdachArray = OwnedArray<DFlachdach>;
