/*
 * Registers the floor measure and stores it in the shared opaque form.
 */
#include "model/DSBoden.h"

ZAVI_REGISTER_PERSISTENT(DSBoden)

void DSBoden::Serialize(Archive& ar) { SerializeMassnahme(ar); }
