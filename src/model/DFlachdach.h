#pragma once

#include "model/DBauteilOpaque.h"
#include "model/DSFlachdach.h"
#include "model/OwnedArray.h"

// A flat roof of the building.
class DFlachdach : public DBauteilArt<DSFlachdach> {
  ZAVI_PERSISTENT(DFlachdach)

 public:
  // The one stored code of Angrenzung a flat roof gets.
  static constexpr int kAussenluft = 0;

  DFlachdach() : DBauteilArt(1, 1) {}

  void Serialize(Archive& ar) override;

  int Angrenzung = kAussenluft;  // set to outside air (0) by the generators, edited by no dialog
  int Warmdach = 1;              // 1 warm roof, 0 cold roof
};

using DFlachdachArray = OwnedArray<DFlachdach>;
