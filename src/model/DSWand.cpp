/*
 * Registers the wall measure and stores it in the shared opaque form.
 */
#include "model/DSWand.h"

ZAVI_REGISTER_PERSISTENT(DSWand)

void DSWand::Serialize(Archive& ar) { SerializeMassnahme(ar); }
