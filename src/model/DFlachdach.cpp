/*
 * Serializes a flat roof through SerializeArt, passing three integer fields, Warmdach included.
 */
#include "model/DFlachdach.h"

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(DFlachdach)

void DFlachdach::Serialize(Archive& ar) {
  int* const ganzzahlen[] = {&Angrenzung, &SchichtenBenutzen, &Warmdach};
  SerializeArt(ar, ganzzahlen);
}
