#pragma once

#include "model/DBauteilOpaque.h"
#include "model/DSSteildach.h"
#include "model/OwnedArray.h"

// A pitched roof of the building.
class DSteildach : public DBauteilOpaque
{
    ZAVI_PERSISTENT(DSteildach)

public:
    DSteildach();
    DSteildach(const DSteildach& other);
    DSteildach& operator=(const DSteildach& other);

    void Serialize(Archive& ar) override;

    DSBauteilOpaque& GetMassnahme(int n) override;
    using DBauteilOpaque::GetMassnahme;
    int GetMassnahmenAnzahl() const override { return Massnahmen.GetSize(); }

    DSSteildachArray Massnahmen;  // one measure per variant index
};

using DSteildachArray = OwnedArray<DSteildach>;
