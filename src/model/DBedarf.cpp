/*
 * Stores and loads a computed energy balance and derives the displayed heat demand from it. One
 * pass over fixed field lists serves both directions, so the order of the fields is the document's
 * layout and must stay as it is.
 */
#include "model/DBedarf.h"

#include "model/Haus.h"
#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(DBedarf)

double DBedarf::GetHeizwaermebedarf(int verfahren) const {
  if (verfahren != Haus::kVerfahrenEnEV && verfahren != Haus::kVerfahrenSia) return Heizwaermebedarf;
  // With 100 in Heizwaermebedarf and usable gains of 10, 5 and 25, this gives 60.
  return Heizwaermebedarf - InterneGewinneStromNutzbar - InterneGewinnePersonenNutzbar - SolareGewinneNutzbar;
}

namespace {

void SerializeReihe(Archive& ar, std::vector<double>& reihe) {
  if (ar.IsStoring()) {
    ar.WriteCount(reihe.size());
    for (double v : reihe) ar.WriteDouble(v);
  } else {
    const std::size_t n = ar.ReadCount(8);
    // The values go into a fresh vector that is swapped in last, so a read that throws leaves the
    // list unchanged.
    std::vector<double> gelesen(n);
    for (double& v : gelesen) v = ar.ReadDouble();
    reihe.swap(gelesen);
  }
}

}  // namespace

void DBedarf::Serialize(Archive& ar) {
  for (double* v : {&Heizenergiebedarf, &Heizwaermebedarf, &VerlusteImHeizungssystem, &Lueftungsverluste,
                    &InterneGewinneStrom, &InterneGewinneStromNutzbar, &InterneGewinnePersonen,
                    &InterneGewinnePersonenNutzbar, &VerlusteFlachdach, &VerlusteSteildach, &VerlusteDecke,
                    &VerlusteWand, &VerlusteBoden, &VerlusteFenster, &SolareGewinne, &SolareGewinneNutzbar}) {
    ar.Serialize(*v);
  }
  for (std::vector<double>* r :
       {&VerlusteJeFlachdach, &VerlusteJeSteildach, &VerlusteJeDecke, &VerlusteJeWand, &VerlusteJeBoden,
        &VerlusteJeFenster, &SolareGewinneJeFenster, &SolareGewinneNutzbarJeFenster}) {
    SerializeReihe(ar, *r);
  }
  ar.Serialize(Gesamtkosten);
  ar.Serialize(KostenProJahr);
  if (ar.IsLoading()) {
    OptIndex = OptIndexUnbekannt;
    OptGrenze = 0.0;
  }
}
