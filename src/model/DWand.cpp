/*
 * Passes two integers to SerializeArt; Angrenzung must stay first.
 */
#include "model/DWand.h"

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(DWand)

void DWand::Serialize(Archive& ar) {
  int* const ganzzahlen[] = {&Angrenzung, &SchichtenBenutzen};
  SerializeArt(ar, ganzzahlen);
}
