#pragma once

#include "model/DBauteilOpaque.h"
#include "model/DSFlachdach.h"
#include "model/OwnedArray.h"

// A flat roof of the building.
class DFlachdach : public DBauteilOpaque
{
    ZAVI_PERSISTENT(DFlachdach)

public:
    DFlachdach();
    DFlachdach(const DFlachdach& other);
    DFlachdach& operator=(const DFlachdach& other);

    void Serialize(Archive& ar) override;

    DSBauteilOpaque& GetMassnahme(int n) override;
    using DBauteilOpaque::GetMassnahme;
    int GetMassnahmenAnzahl() const override { return Massnahmen.GetSize(); }

    int Angrenzung = 0;   // set to outside air (0) by the generators, edited by no dialog
    int Warmdach = 1;     // 1 warm roof, 0 cold roof
    DSFlachdachArray Massnahmen;  // one measure per variant index
};

using DFlachdachArray = OwnedArray<DFlachdach>;
