// Final energy of a variant through the boiler model, and the norm heat load.
#include <algorithm>
#include <cmath>

#include "calc/Heizungspruefung.h"
#include "calc/Waermebedarf.h"
#include "model/Haus.h"

namespace {

bool IstVariante(const Haus& h, int n) {
  return n >= 0 && n <= h.AnzahlVarianten && n < h.Ergebnisse.GetSize() && n < h.Heizungen.GetSize() &&
         h.Ergebnisse[n] && h.Heizungen[n];
}

// Design outdoor temperature of the climate regions 1..13, °C.
constexpr double kNormAussentemperatur[13] = {-8, -10, -9, -10, -13, -11, -9, -12, -14, -13, -12, -9, -10};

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

double BerechneEndenergie(const Haus& r, double q, BerechnungsStatus st, DBedarf& b, DHeizung& heizung,
                          BerechnungsStatus* status) {
  const double ae = r.Energiebezugsflaeche;
  const double f = ae > 1 ? 1.0 / (3.6 * ae) : 0.0;
  if (r.Berechnungsverfahren != Haus::kVerfahrenEnEV && r.Berechnungsverfahren != Haus::kVerfahrenSia) {
    b.VerlusteImHeizungssystem = 0;
    return MitStatus(0, st, status);
  }
  // A heating that cannot produce heat has no final energy: the boiler model would give none
  // (or an absurd one) and the gains taken off it a negative figure.
  if (!KannHeizen(heizung)) {
    heizung.Brennstoffenergie = heizung.Erzeugerverluste = heizung.Verteilungsverluste = 0;
    heizung.Bereitschaftsverluste = heizung.Volllaststunden = 0;
    b.Heizenergiebedarf = b.VerlusteImHeizungssystem = 0;
    return MitStatus(0, st == BerechnungsStatus::Ok ? BerechnungsStatus::HeizungOhneWaerme : st, status);
  }
  // The boiler model runs on the losses before gains; the utilised gains are taken off the
  // final energy afterwards.
  heizung.ComputeKesselnutzungsgrad(q);
  const double heizenergie = f * heizung.Brennstoffenergie - b.SolareGewinneNutzbar -
                             b.InterneGewinneStromNutzbar - b.InterneGewinnePersonenNutzbar;
  const double verluste = f * (heizung.Brennstoffenergie - q);
  if (!std::isfinite(heizenergie) || !std::isfinite(verluste)) {
    b.Heizenergiebedarf = b.VerlusteImHeizungssystem = 0;
    return MitStatus(0, BerechnungsStatus::UngueltigeWerte, status);
  }
  // A boiler rated above 100 % (on the net calorific value) under gains near the losses could
  // leave less than nothing; no building needs negative final energy.
  b.Heizenergiebedarf = std::max(0.0, heizenergie);
  b.VerlusteImHeizungssystem = verluste;
  return MitStatus(b.Heizenergiebedarf, st, status);
}

double Haus::ComputeEndenergie(int n, BerechnungsStatus* status) {
  if (!IstVariante(*this, n)) return MitStatus(0, BerechnungsStatus::UngueltigeVariante, status);
  BerechnungsStatus st = BerechnungsStatus::Ok;
  BerechnungsStatus ende = BerechnungsStatus::Ok;
  // The record keeps how it was filled, and whoever shows it learns of the new figures.
  // Figures resting on an impossible value are none: the record says which status.
  const BerechnungsStatus werte = PruefeWerte(*this, n);
  auto gespeichert = [&](double e) {
    if (werte != BerechnungsStatus::Ok) {
      ende = werte;
      e = 0;
    }
    Ergebnisse[n]->Status = ende;
    MeldeErgebnis(n);
    return MitStatus(e, ende, status);
  };
  if (n == 0) {
    const double q = BerechneEigenenHeizwaermebedarf(*this, &st);
    return gespeichert(BerechneEndenergie(*this, q, st, *Ergebnisse[0], *Heizungen[0], &ende));
  }
  // The variant is computed as on a working copy with the variant taken in, without making
  // one: this building keeps its own state, only its result record n changes.
  DBedarf b;
  const double ergebnis = BerechneVariantenEndenergie(*this, n, Variantenauswahl{}, b, &ende);
  *Ergebnisse[n] = b;
  return gespeichert(ergebnis);
}

double BerechneVariantenHeizwaermebedarf(const Haus& r, int n, const Variantenauswahl& auswahl, DBedarf& b,
                                         BerechnungsStatus* status) {
  if (n < 1 || !IstVariante(r, n) || r.Ergebnisse.GetSize() < 1 || !r.Ergebnisse[0]) {
    return MitStatus(0, BerechnungsStatus::UngueltigeVariante, status);
  }
  // The record starts as a working copy's record 0 would (that of the existing building with
  // the variant's target and limit).
  b = *r.Ergebnisse[0];
  b.SetOptIndex(r.Ergebnisse[n]->GetOptIndex());
  b.SetOptGrenze(r.Ergebnisse[n]->GetOptGrenze());
  HuellenPuffer huelle;
  for (int a = 0; a < 6; ++a) {
    huelle.FuelleArt(r, static_cast<HuellenArt>(a), auswahl.Arten[static_cast<std::size_t>(a)] ? n : 0);
  }
  Monatsbilanz mb;
  return BerechneHeizwaermebedarf(r, huelle.Sicht(), b, mb, status);
}

double BerechneVariantenEndenergie(const Haus& r, int n, const Variantenauswahl& auswahl, DBedarf& b,
                                   BerechnungsStatus* status) {
  BerechnungsStatus st = BerechnungsStatus::Ok;
  const double q = BerechneVariantenHeizwaermebedarf(r, n, auswahl, b, &st);
  if (st == BerechnungsStatus::UngueltigeVariante) return MitStatus(0, st, status);
  if (!r.Heizungen[0]) return MitStatus(0, BerechnungsStatus::UngueltigeVariante, status);
  DHeizung heizung = auswahl.Heizung ? *r.Heizungen[n] : *r.Heizungen[0];
  return BerechneEndenergie(r, q, st, b, heizung, status);
}

double HeizwaermebedarfInMJ(const Haus& r, double q) {
  return r.Berechnungsverfahren == Haus::kVerfahrenWsvo ? q * 3.6 : q;
}

double Haus::ComputeNormwaermebedarf(int n, BerechnungsStatus* status) {
  if (!IstVariante(*this, n)) return MitStatus(0, BerechnungsStatus::UngueltigeVariante, status);
  if (const BerechnungsStatus werte = PruefeWerte(*this, 0); werte != BerechnungsStatus::Ok) {
    return MitStatus(0, werte, status);
  }
  HuellenPuffer huelle;
  huelle.Fuelle(*this, n);
  return BerechneNormwaermebedarf(*this, huelle.Sicht(), status);
}

double BerechneNormwaermebedarf(const Haus& r, const Huelle& e, BerechnungsStatus* status) {
  if (r.Klimaregion < 1 || r.Klimaregion > 13 || !r.KlimaGeladen) {
    return MitStatus(
        0, r.KlimaregionFehlt ? BerechnungsStatus::KeineKlimaregion : BerechnungsStatus::KeineKlimadatenNorm,
        status);
  }
  const double deltaT = r.Innentemperatur - kNormAussentemperatur[r.Klimaregion - 1];
  double transmission = 0;
  const Temperaturabschlag voll;
  for (const OpakWerte& w : e.Flachdaecher) {
    if (w.Vorhanden) transmission += NormVerlust(voll, w.kWert * w.Flaeche, deltaT);
  }
  for (const OpakWerte& w : e.Steildaecher) {
    if (w.Vorhanden) transmission += NormVerlust(voll, w.kWert * w.Flaeche, deltaT);
  }
  for (const OpakWerte& w : e.Decken) {
    if (w.Vorhanden) transmission += NormVerlust(GetAbschlagDecke(w.Angrenzung), w.kWert * w.Flaeche, deltaT);
  }
  for (const OpakWerte& w : e.Waende) {
    if (w.Vorhanden) transmission += NormVerlust(GetAbschlagWand(w.Angrenzung), w.kWert * w.Flaeche, deltaT);
  }
  for (const OpakWerte& w : e.Boeden) {
    if (w.Vorhanden) transmission += NormVerlust(GetAbschlagBoden(w.Angrenzung), w.kWert * w.Flaeche, deltaT);
  }
  // The glazing counts with its U-value less a share of its solar transmittance.
  for (const FensterWerte& w : e.Fenster) {
    if (!w.Vorhanden) continue;
    const double u = (w.kWertGlas - 0.35 * w.gWert) * (1 - w.Rahmenanteil) + w.kWertRahmen * w.Rahmenanteil;
    transmission += u * w.Flaeche * deltaT;
  }
  const double lueftung = deltaT * r.BeheiztesLuftvolumen * r.Luftwechsel * 1.15 * 0.5;
  const double last = (transmission + lueftung) * 0.00115;
  if (!std::isfinite(last)) return MitStatus(0, BerechnungsStatus::UngueltigeWerte, status);
  return MitStatus(last, BerechnungsStatus::Ok, status);
}
