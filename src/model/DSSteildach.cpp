/*
 * Registers the pitched roof measure and stores it in the shared opaque form.
 */
#include "model/DSSteildach.h"

ZAVI_REGISTER_PERSISTENT(DSSteildach)

void DSSteildach::Serialize(Archive& ar) { SerializeMassnahme(ar); }
