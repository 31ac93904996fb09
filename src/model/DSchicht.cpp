/*
 * Compares a material layer by its six fields and stores them in a fixed order that reading and
 * writing share.
 */
#include "model/DSchicht.h"

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(DSchicht)

bool DSchicht::operator==(const DSchicht& other) const {
  // Numbers are compared exactly, without tolerance.
  return Name == other.Name && Langtext == other.Langtext && Bitmappfad == other.Bitmappfad &&
         Dicke == other.Dicke && Lambda == other.Lambda && Mu == other.Mu;
}

bool DSchicht::IsEmpty() const { return *this == DSchicht(); }

void DSchicht::Serialize(Archive& ar) {
  ar.Serialize(Name);
  ar.Serialize(Dicke);
  ar.Serialize(Lambda);
  ar.Serialize(Mu);
  ar.Serialize(Langtext);
  ar.Serialize(Bitmappfad);
}
