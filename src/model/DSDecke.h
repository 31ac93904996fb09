#pragma once

#include "model/DSBauteilOpaque.h"
#include "model/OwnedArray.h"

// The renovation measure of a ceiling (DDecke) for one variant.
class DSDecke : public DSBauteilOpaque
{
    ZAVI_PERSISTENT(DSDecke)

public:
    void Serialize(Archive& ar) override;
};

using DSDeckeArray = OwnedArray<DSDecke>;
