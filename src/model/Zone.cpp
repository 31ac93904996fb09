/*
 * Passes a zone's values to the archive one by one, the outline last; this order is the order of
 * the stored data and must stay unchanged.
 */
#include "model/Zone.h"

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(Zone)

void Zone::Serialize(Archive& ar) {
  ar.Serialize(Id);
  ar.Serialize(Dachhoehe);
  ar.Serialize(Dachgeschosshoehe);
  ar.Serialize(Drempelhoehe);
  ar.Serialize(Vollgeschosshoehe);
  ar.Serialize(Vollgeschosse);
  ar.Serialize(Kellerhoehe);
  ar.Serialize(Geschlossen);
  ar.Serialize(Wert1);
  ar.Serialize(Wert2);
  ar.Serialize(Wert3);
  ar.Serialize(Wert4);
  ar.Serialize(Bodenabschluss);
  ar.Serialize(KellerBeheizt);
  ar.Serialize(HoeheUeberGrund);
  Umriss.Serialize(ar);
}
