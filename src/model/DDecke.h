#pragma once

#include "model/DBauteilOpaque.h"
#include "model/DSDecke.h"
#include "model/OwnedArray.h"

// A ceiling of the building.
class DDecke : public DBauteilArt<DSDecke> {
  ZAVI_PERSISTENT(DDecke)

 public:
  DDecke() : DBauteilArt(1, 1) {}

  void Serialize(Archive& ar) override;

  int Angrenzung = 0;  // 0 heated, 1..4 unheated + 2, 4, 6, 8 K
};

using DDeckeArray = OwnedArray<DDecke>;
