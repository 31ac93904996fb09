#pragma once

#include "model/DSBauteilOpaque.h"
#include "model/OwnedArray.h"

// The renovation measure of a pitched roof (DSteildach) for one variant.
class DSSteildach : public DSBauteilOpaque
{
    ZAVI_PERSISTENT(DSSteildach)

public:
    void Serialize(Archive& ar) override;
};

using DSSteildachArray = OwnedArray<DSSteildach>;
