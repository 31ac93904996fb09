#pragma once

#include "model/DBauteilOpaque.h"
#include "model/DSDecke.h"
#include "model/OwnedArray.h"

// A ceiling of the building.
class DDecke : public DBauteilOpaque
{
    ZAVI_PERSISTENT(DDecke)

public:
    DDecke();
    DDecke(const DDecke& other);
    DDecke& operator=(const DDecke& other);

    void Serialize(Archive& ar) override;

    DSBauteilOpaque& GetMassnahme(int n) override;
    using DBauteilOpaque::GetMassnahme;
    int GetMassnahmenAnzahl() const override { return Massnahmen.GetSize(); }

    int Angrenzung = 0;   // 0 heated, 1..4 unheated + 2, 4, 6, 8 K
    DSDeckeArray Massnahmen;  // one measure per variant index
};

using DDeckeArray = OwnedArray<DDecke>;
