#pragma once

#include "model/DBauteilOpaque.h"
#include "model/DSWand.h"
#include "model/OwnedArray.h"

// A wall of the building.
class DWand : public DBauteilOpaque
{
    ZAVI_PERSISTENT(DWand)

public:
    DWand();
    DWand(const DWand& other);
    DWand& operator=(const DWand& other);

    void Serialize(Archive& ar) override;

    DSBauteilOpaque& GetMassnahme(int n) override;
    using DBauteilOpaque::GetMassnahme;
    int GetMassnahmenAnzahl() const override { return Massnahmen.GetSize(); }

    int Angrenzung = 0;   // 0 outside air, 1 heated, 2 ground, 3..6 unheated + 2, 4, 6, 8 K
    DSWandArray Massnahmen;  // one measure per variant index
};

using DWandArray = OwnedArray<DWand>;
