/*
 * Ties a pitched roof to DSSteildach as its measure type and passes kSanierungMoeglich for both
 * constructor arguments of DBauteilArt.
 */
#pragma once

#include "model/DBauteilOpaque.h"
#include "model/DSMassnahmen.h"
#include "model/OwnedArray.h"

// A pitched roof of the building.
class DSteildach : public DBauteilArt<DSSteildach> {
  ZAVI_PERSISTENT(DSteildach)

 public:
  DSteildach() : DBauteilArt(kSanierungMoeglich, kSanierungMoeglich) {}

  void Serialize(Archive& ar) override;
};

using DSteildachArray = OwnedArray<DSteildach>;
