#pragma once

#include "model/DBauteilOpaque.h"
#include "model/DSMassnahmen.h"
#include "model/OwnedArray.h"

// A wall of the building.
class DWand : public DBauteilArt<DSWand> {
  ZAVI_PERSISTENT(DWand)

 public:
  // The stored codes of Angrenzung, what the wall adjoins: outside air, a heated room, the
  // ground, or an unheated room 2, 4, 6 or 8 K warmer than outside.
  static constexpr int kAussenluft = 0;
  static constexpr int kBeheizt = 1;
  static constexpr int kErdreich = 2;
  static constexpr int kUnbeheizt2K = 3;
  static constexpr int kUnbeheizt4K = 4;
  static constexpr int kUnbeheizt6K = 5;
  static constexpr int kUnbeheizt8K = 6;

  DWand() : DBauteilArt(kSanierungNichtMoeglich, kSanierungMoeglich) {}

  void Serialize(Archive& ar) override;

  int Angrenzung = kAussenluft;  // 0 outside air, 1 heated, 2 ground, 3..6 unheated + 2, 4, 6, 8 K
};

using DWandArray = OwnedArray<DWand>;
