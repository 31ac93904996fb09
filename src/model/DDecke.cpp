/*
 * Serializes a ceiling through SerializeArt, passing pointers to two integer fields.
 */
#include "model/DDecke.h"

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(DDecke)

void DDecke::Serialize(Archive& ar) {
  int* const ganzzahlen[] = {&Angrenzung, &SchichtenBenutzen};
  SerializeArt(ar, ganzzahlen);
}
