// Final energy of a variant through the boiler model, and the norm heat load.
#include <algorithm>
#include <cmath>

#include "calc/Waermebedarf.h"
#include "model/Haus.h"

namespace {

bool IstVariante(const Haus& h, int n) {
  return n >= 0 && n <= h.AnzahlVarianten && n < h.Ergebnisse.GetSize() &&
         n < h.Heizungen.GetSize() && h.Ergebnisse[n] && h.Heizungen[n];
}

// Design outdoor temperature of the climate regions 1..13, °C.
constexpr double kNormAussentemperatur[13] = {-8,  -10, -9,  -10, -13, -11, -9,
                                              -12, -14, -13, -12, -9,  -10};

// Heat flow in W through an element whose adjacency reduces the temperature difference.
double NormVerlust(const Temperaturabschlag& a, double ua, double deltaT) {
  switch (a.art) {
    case Temperaturabschlag::Voll: return ua * deltaT;
    case Temperaturabschlag::Keiner: return 0;
    case Temperaturabschlag::Reduziert: break;
  }
  return std::max(0.0, (deltaT - a.kelvin) * ua);
}

}  // namespace

double Haus::ComputeEndenergie(int n, BerechnungsStatus* status) {
  if (!IstVariante(*this, n)) return MitStatus(0, BerechnungsStatus::UngueltigeVariante, status);
  if (n != 0) {
    // The variant is computed on a working copy in the state of the existing building, so
    // that this building keeps its own state; only its result record n changes.
    Haus kopie(*this);
    kopie.ApplyVariante(n);
    const double ergebnis = kopie.ComputeEndenergie(0, status);
    *Ergebnisse[n] = *kopie.Ergebnisse[0];
    return ergebnis;
  }

  const double ae = Energiebezugsflaeche;
  const double f = ae > 1 ? 1.0 / (3.6 * ae) : 0.0;
  BerechnungsStatus st = BerechnungsStatus::Ok;
  const double q = ComputeHeizwaermebedarf(&st);
  DBedarf& b = *Ergebnisse[0];
  if (Berechnungsverfahren != 0 && Berechnungsverfahren != 1) {
    b.VerlusteImHeizungssystem = 0;
    return MitStatus(0, st, status);
  }
  // The boiler model runs on the losses before gains; the utilised gains are taken off the
  // final energy afterwards.
  DHeizung& heizung = *Heizungen[0];
  heizung.ComputeKesselnutzungsgrad(q);
  const double heizenergie = f * heizung.Brennstoffenergie - b.SolareGewinneNutzbar -
                             b.InterneGewinneStromNutzbar - b.InterneGewinnePersonenNutzbar;
  const double verluste = f * (heizung.Brennstoffenergie - q);
  if (!std::isfinite(heizenergie) || !std::isfinite(verluste)) {
    b.Heizenergiebedarf = b.VerlusteImHeizungssystem = 0;
    return MitStatus(0, BerechnungsStatus::UngueltigeWerte, status);
  }
  b.Heizenergiebedarf = heizenergie;
  b.VerlusteImHeizungssystem = verluste;
  return MitStatus(heizenergie, st, status);
}

double Haus::ComputeNormwaermebedarf(int n, BerechnungsStatus* status) {
  if (!IstVariante(*this, n)) return MitStatus(0, BerechnungsStatus::UngueltigeVariante, status);
  if (n != 0) {
    Haus kopie(*this);
    kopie.ApplyVariante(n);
    return kopie.ComputeNormwaermebedarf(0, status);
  }
  if (Klimaregion < 1 || Klimaregion > 13) {
    return MitStatus(0, BerechnungsStatus::KeineKlimadatenNorm, status);
  }
  const double deltaT = Innentemperatur - kNormAussentemperatur[Klimaregion - 1];
  double transmission = 0;
  const Temperaturabschlag voll;
  for (const DFlachdach* e : Flachdaecher) {
    if (e) transmission += NormVerlust(voll, e->kWert * e->Flaeche, deltaT);
  }
  for (const DSteildach* e : Steildaecher) {
    if (e) transmission += NormVerlust(voll, e->kWert * e->Flaeche, deltaT);
  }
  for (const DDecke* e : Decken) {
    if (e) transmission += NormVerlust(GetAbschlagDecke(e->Angrenzung), e->kWert * e->Flaeche, deltaT);
  }
  for (const DWand* e : Waende) {
    if (e) transmission += NormVerlust(GetAbschlagWand(e->Angrenzung), e->kWert * e->Flaeche, deltaT);
  }
  for (const DBoden* e : Boeden) {
    if (e) transmission += NormVerlust(GetAbschlagBoden(e->Angrenzung), e->kWert * e->Flaeche, deltaT);
  }
  // The glazing counts with its U-value less a share of its solar transmittance.
  for (const DFenster* e : Fenster) {
    if (!e) continue;
    const double u = (e->kWertGlas - 0.35 * e->gWert) * (1 - e->Rahmenanteil) +
                     e->kWertRahmen * e->Rahmenanteil;
    transmission += u * e->Flaeche * deltaT;
  }
  const double lueftung = deltaT * BeheiztesLuftvolumen * Luftwechsel * 1.15 * 0.5;
  const double last = (transmission + lueftung) * 0.00115;
  if (!std::isfinite(last)) return MitStatus(0, BerechnungsStatus::UngueltigeWerte, status);
  return MitStatus(last, BerechnungsStatus::Ok, status);
}
