#pragma once

#include "model/DBauteilOpaque.h"
#include "model/DSWand.h"
#include "model/OwnedArray.h"

// A wall of the building.
class DWand : public DBauteilArt<DSWand> {
  ZAVI_PERSISTENT(DWand)

 public:
  DWand() : DBauteilArt(0, 1) {}

  void Serialize(Archive& ar) override;

  int Angrenzung = 0;  // 0 outside air, 1 heated, 2 ground, 3..6 unheated + 2, 4, 6, 8 K
};

using DWandArray = OwnedArray<DWand>;
