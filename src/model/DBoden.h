#pragma once

#include "model/DBauteilOpaque.h"
#include "model/DSMassnahmen.h"
#include "model/OwnedArray.h"

// A floor of the building.
class DBoden : public DBauteilArt<DSBoden> {
  ZAVI_PERSISTENT(DBoden)

 public:
  // The stored codes of Angrenzung, what the floor adjoins: outside air, a heated room, the
  // ground, or an unheated room 2, 4, 6 or 8 K warmer than outside.
  static constexpr int kAussenluft = 0;
  static constexpr int kBeheizt = 1;
  static constexpr int kErdreich = 2;
  static constexpr int kUnbeheizt2K = 3;
  static constexpr int kUnbeheizt4K = 4;
  static constexpr int kUnbeheizt6K = 5;
  static constexpr int kUnbeheizt8K = 6;

  DBoden() : DBauteilArt(kSanierungMoeglich, kSanierungNichtMoeglich) {}

  void Serialize(Archive& ar) override;

  int Angrenzung = kAussenluft;  // 0 outside air, 1 heated, 2 ground, 3..6 unheated + 2, 4, 6, 8 K
};

using DBodenArray = OwnedArray<DBoden>;
