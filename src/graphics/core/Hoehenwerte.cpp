/*
 * Carries the heights between a zone and an editable set of values: AusZone copies them out,
 * InZone copies them back, and Anwenden limits the attic storey before it writes zones and
 * building. Befunde only reports values outside their range; Anwenden does not call it, so
 * checking is left to the caller.
 */
#include "graphics/core/Hoehenwerte.h"

#include "model/Haus.h"
#include "model/Wertepruefung.h"
#include "model/Zone.h"

Hoehenwerte Hoehenwerte::AusZone(const Zone& zone) {
  Hoehenwerte w;
  w.Vollgeschosse = zone.Vollgeschosse;
  w.Vollgeschosshoehe = zone.Vollgeschosshoehe;
  w.Dachgeschosshoehe = zone.Dachgeschosshoehe;
  w.Drempelhoehe = zone.Drempelhoehe;
  w.HoeheUeberGrund = zone.HoeheUeberGrund;
  w.Kellerhoehe = zone.Kellerhoehe;
  w.Bodenabschluss = zone.Bodenabschluss;
  w.Dachhoehe = zone.Dachhoehe;
  return w;
}

// Must list the same fields as AusZone, or a value is lost on the way back.
void Hoehenwerte::InZone(Zone& zone) const {
  zone.Vollgeschosse = Vollgeschosse;
  zone.Vollgeschosshoehe = Vollgeschosshoehe;
  zone.Dachgeschosshoehe = Dachgeschosshoehe;
  zone.Drempelhoehe = Drempelhoehe;
  zone.HoeheUeberGrund = HoeheUeberGrund;
  zone.Kellerhoehe = Kellerhoehe;
  zone.Bodenabschluss = Bodenabschluss;
  zone.Dachhoehe = Dachhoehe;
}

void Hoehenwerte::Anwenden(Haus& haus, int index, bool alle) {
  // The attic storey cannot reach above the ridge.
  const double oben = haus.Drempelhoehe + haus.Dachhoehe;
  // The limit comes from the building as it stands before this call: knee wall 1 and roof 4 cut 6
  // to 5.
  if (Dachgeschosshoehe > oben) {
    Dachgeschosshoehe = oben;
  } else if (Dachgeschosshoehe < 0) {
    Dachgeschosshoehe = 0;
  }
  bool vorgaben = alle;
  if (alle) {
    for (Zone* z : haus.Zonen) {
      if (z) InZone(*z);
    }
  } else if (index >= 0 && index < haus.Zonen.GetSize() && haus.Zonen[index]) {
    InZone(*haus.Zonen[index]);
    // An index out of range or an empty slot writes nothing, though the limit above has already
    // changed this object.
    vorgaben = index == 0;
  }
  if (!vorgaben) return;
  haus.Dachhoehe = Dachhoehe;
  haus.Dachgeschosshoehe = Dachgeschosshoehe;
  haus.Drempelhoehe = Drempelhoehe;
  haus.Vollgeschosshoehe = Vollgeschosshoehe;
  haus.Vollgeschosse = Vollgeschosse;
  haus.Kellerhoehe = Kellerhoehe;
}

std::vector<std::string> Hoehenwerte::Befunde(bool steil, const Zahlenstil& stil) const {
  using namespace Wertebereiche;
  std::vector<std::string> texte;
  auto wert = [&](const Feld& feld, double v) {
    if (!feld.Gueltig(v)) texte.push_back(Befund(feld, v, stil));
  };
  if (steil) {
    wert(kFeldDachhoehe, Dachhoehe);
    wert(kFeldDrempelhoehe, Drempelhoehe);
    wert(kFeldDachgeschosshoehe, Dachgeschosshoehe);
  }
  wert(kFeldVollgeschosshoehe, Vollgeschosshoehe);
  wert(kFeldVollgeschosse, Vollgeschosse);
  wert(kFeldKellerhoehe, Kellerhoehe);
  wert(kFeldHoeheUeberGrund, HoeheUeberGrund);
  return texte;
}
