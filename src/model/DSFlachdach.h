#pragma once

#include "model/DSBauteilOpaque.h"
#include "model/OwnedArray.h"

// The renovation measure of a flat roof (DFlachdach) for one variant.
class DSFlachdach : public DSBauteilOpaque
{
    ZAVI_PERSISTENT(DSFlachdach)

public:
    void Serialize(Archive& ar) override;
};

using DSFlachdachArray = OwnedArray<DSFlachdach>;
