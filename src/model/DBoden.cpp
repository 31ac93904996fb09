/*
 * Serializes a floor through SerializeArt, passing pointers to two integer fields.
 */
#include "model/DBoden.h"

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(DBoden)

void DBoden::Serialize(Archive& ar) {
  int* const ganzzahlen[] = {&Angrenzung, &SchichtenBenutzen};
  SerializeArt(ar, ganzzahlen);
}
