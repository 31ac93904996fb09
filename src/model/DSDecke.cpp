/*
 * Registers the ceiling measure and stores it in the shared opaque form.
 */
#include "model/DSDecke.h"

ZAVI_REGISTER_PERSISTENT(DSDecke)

void DSDecke::Serialize(Archive& ar) { SerializeMassnahme(ar); }
