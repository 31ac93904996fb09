#pragma once

#include "model/DSBauteilOpaque.h"
#include "model/OwnedArray.h"

// The renovation measure of a floor (DBoden) for one variant.
class DSBoden : public DSBauteilOpaque
{
    ZAVI_PERSISTENT(DSBoden)

public:
    void Serialize(Archive& ar) override;
};

using DSBodenArray = OwnedArray<DSBoden>;
