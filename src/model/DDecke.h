#pragma once

#include "model/DBauteilOpaque.h"
#include "model/DSMassnahmen.h"
#include "model/OwnedArray.h"

// A ceiling of the building.
class DDecke : public DBauteilArt<DSDecke> {
  ZAVI_PERSISTENT(DDecke)

 public:
  // The stored codes of Angrenzung, what is above the ceiling: a heated room, or an unheated
  // room 2, 4, 6 or 8 K warmer than outside. Unlike a wall's, 0 is a heated room.
  static constexpr int kBeheizt = 0;
  static constexpr int kUnbeheizt2K = 1;
  static constexpr int kUnbeheizt4K = 2;
  static constexpr int kUnbeheizt6K = 3;
  static constexpr int kUnbeheizt8K = 4;

  DDecke() : DBauteilArt(kSanierungMoeglich, kSanierungMoeglich) {}

  void Serialize(Archive& ar) override;

  int Angrenzung = kBeheizt;  // 0 heated, 1..4 unheated + 2, 4, 6, 8 K
};

using DDeckeArray = OwnedArray<DDecke>;
