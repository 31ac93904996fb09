#pragma once

#include "model/DBauteilOpaque.h"
#include "model/DSMassnahmen.h"
#include "model/OwnedArray.h"

// A floor of the building.
class DBoden : public DBauteilArt<DSBoden>, public WandBodenAngrenzung {
  ZAVI_PERSISTENT(DBoden)

 public:
  DBoden() : DBauteilArt(kSanierungMoeglich, kSanierungNichtMoeglich) {}

  void Serialize(Archive& ar) override;

  int Angrenzung = kAussenluft;  // 0 outside air, 1 heated, 2 ground, 3..6 unheated + 2, 4, 6, 8 K
};

using DBodenArray = OwnedArray<DBoden>;
