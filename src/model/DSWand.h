#pragma once

#include "model/DSBauteilOpaque.h"
#include "model/OwnedArray.h"

// The renovation measure of a wall (DWand) for one variant.
class DSWand : public DSBauteilOpaque
{
    ZAVI_PERSISTENT(DSWand)

public:
    void Serialize(Archive& ar) override;
};

using DSWandArray = OwnedArray<DSWand>;
