/*
 * Registers the flat roof measure and stores it in the shared opaque form.
 */
#include "model/DSFlachdach.h"

ZAVI_REGISTER_PERSISTENT(DSFlachdach)

void DSFlachdach::Serialize(Archive& ar) { SerializeMassnahme(ar); }
