/*
 * Serves the optimiser's measure lists from the renovation catalogue. Oeffne must run first,
 * because the queries use the shared connection without opening it. Each query builds a
 * short-lived recordset, sets parameters and filter where it needs them, and lets Lies copy the
 * rows into plain values.
 */
#include "catalog/KatalogSanMassnahmenQuelle.h"

#include "catalog/DatenbankFehler.h"
#include "catalog/XDBBodenSanSet.h"
#include "catalog/XDBDeckeSanSet.h"
#include "catalog/XDBFensterSanSet.h"
#include "catalog/XDBFlachdachSanSet.h"
#include "catalog/XDBHeizungSanSet.h"
#include "catalog/XDBSteildachSanSet.h"
#include "catalog/XDBWandSanSet.h"

namespace {

// Every row of an open recordset as the model's plain values.
template <class Set>
auto Lies(Set& set) {
  // The element type follows GetZeile, so one template serves the opaque, window and boiler sets;
  // no matching row gives an empty vector.
  std::vector<decltype(set.GetZeile())> zeilen;
  set.Open();
  while (!set.IsEOF()) {
    zeilen.push_back(set.GetZeile());
    set.MoveNext();
  }
  set.Close();
  return zeilen;
}

template <class Set>
std::vector<SanBauteilZeile> Platzierung(KatalogDatenbank& db, int aussen, int innen, int zwischen) {
  Set set(&db);
  // Set before Lies opens the set. The filter's markers take Aussen, Innen, Zwischen in that
  // order, which is not the column order of the table.
  set.AussenParam = aussen;
  set.InnenParam = innen;
  set.ZwischenParam = zwischen;
  set.SetFilter(QString::fromUtf8(KatalogSanMassnahmenQuelle::PlatzierungsFilter()));
  return Lies(set);
}

}  // namespace

// With aussen = 1 and the others 0, a row with Aussen and Innen both 1 sums to 1 and qualifies; a
// row with only Innen 1 sums to 0. Three zeros select no row.
const char* KatalogSanMassnahmenQuelle::PlatzierungsFilter() {
  // A true comparison counts 1 in SQLite and -1 in other engines: each product is 1 exactly
  // when the row offers the placement and the element allows it.
  return "(([Aussen] = ?) * ([Aussen] = 1)) + \t\t\t(([Innen] = ?) * ([Innen] = 1)) + \t\t\t"
         "(([Zwischen] = ?) * ([Zwischen] = 1))";
}

void KatalogSanMassnahmenQuelle::Oeffne() {
  try {
    if (Pfad.isEmpty()) {
      Db.Open(Katalog::Sanierung);
    } else {
      Db.OpenFile(Pfad);
    }
  } catch (const DatenbankFehler& fehler) {
    throw SanQuellenFehler(fehler.Meldung().toStdString());
  }
}

std::vector<SanBauteilZeile> KatalogSanMassnahmenQuelle::GetFlachdachZeilen(int warmdach) {
  XDBFlachdachSanSet set(&Db);
  set.WarmdachParam = warmdach;
  // The one marker takes WarmdachParam, the first parameter of this table; the placement
  // parameters stay unreferenced.
  set.SetFilter(QStringLiteral("([Warmdach] = ?)"));
  return Lies(set);
}

std::vector<SanBauteilZeile> KatalogSanMassnahmenQuelle::GetBauteilZeilen(SanArt art, int aussen, int innen,
                                                                          int zwischen) {
  switch (art) {
    case SanArt::Steildach: return Platzierung<XDBSteildachSanSet>(Db, aussen, innen, zwischen);
    case SanArt::Decke: return Platzierung<XDBDeckeSanSet>(Db, aussen, innen, zwischen);
    case SanArt::Wand: return Platzierung<XDBWandSanSet>(Db, aussen, innen, zwischen);
    case SanArt::Boden: return Platzierung<XDBBodenSanSet>(Db, aussen, innen, zwischen);
    default: throw std::invalid_argument("keine Bauteilart mit Platzierungen");
  }
}

std::vector<SanFensterZeile> KatalogSanMassnahmenQuelle::GetFensterZeilen() {
  XDBFensterSanSet set(&Db);
  return Lies(set);
}

std::vector<SanHeizkesselZeile> KatalogSanMassnahmenQuelle::GetHeizkesselZeilen() {
  XDBHeizungSanSet set(&Db);
  return Lies(set);
}
