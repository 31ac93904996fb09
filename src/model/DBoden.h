#pragma once

#include "model/DBauteilOpaque.h"
#include "model/DSBoden.h"
#include "model/OwnedArray.h"

// A floor of the building.
class DBoden : public DBauteilOpaque
{
    ZAVI_PERSISTENT(DBoden)

public:
    DBoden();
    DBoden(const DBoden& other);
    DBoden& operator=(const DBoden& other);

    void Serialize(Archive& ar) override;

    DSBauteilOpaque& GetMassnahme(int n) override;
    using DBauteilOpaque::GetMassnahme;
    int GetMassnahmenAnzahl() const override { return Massnahmen.GetSize(); }

    int Angrenzung = 0;   // 0 outside air, 1 heated, 2 ground, 3..6 unheated + 2, 4, 6, 8 K
    DSBodenArray Massnahmen;  // one measure per variant index
};

using DBodenArray = OwnedArray<DBoden>;
