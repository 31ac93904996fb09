#pragma once

#include "model/DBauteilOpaque.h"
#include "model/DSMassnahmen.h"
#include "model/OwnedArray.h"

// A wall of the building.
class DWand : public DBauteilArt<DSWand>, public WandBodenAngrenzung {
  ZAVI_PERSISTENT(DWand)

 public:
  DWand() : DBauteilArt(kSanierungNichtMoeglich, kSanierungMoeglich) {}

  void Serialize(Archive& ar) override;

  int Angrenzung = kAussenluft;  // 0 outside air, 1 heated, 2 ground, 3..6 unheated + 2, 4, 6, 8 K
};

using DWandArray = OwnedArray<DWand>;
