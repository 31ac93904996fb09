/*
 * Hands SchichtenBenutzen by address to SerializeArt, which handles the storing.
 */
#include "model/DSteildach.h"

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(DSteildach)

void DSteildach::Serialize(Archive& ar) {
  int* const ganzzahlen[] = {&SchichtenBenutzen};
  SerializeArt(ar, ganzzahlen);
}
