/*
 * Rates single measures against the existing building and ranks them under the chosen target. An
 * element measure is evaluated on a renovated copy of the building, a boiler directly on heating
 * record 1, and both leave cost, saving and profit in the candidate for Compare to use. The
 * measure must already be in variant 1 when EvaluateMassnahme is called, and the reference values
 * must have been computed. A false result means that the calculation failed or that the candidate
 * is not admitted.
 */
#include "renovation/core/SanKandidat.h"

#include <algorithm>

#include "calc/BerechnungsStatus.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "renovation/core/XDBHeizungSanKandidat.h"

namespace {

constexpr int kTestvariante = 1;

}  // namespace

// Only the saving target has a cost limit, and the limit itself is excluded: at 10000 a cost of
// 10000 is refused. An unknown target admits nothing.
bool IsZielZulaessig(int ziel, double kosten, const DOptionen& optionen) {
  switch (ziel) {
    case ZielGewinn:
    case ZielKosten: return true;
    case ZielEinsparung: return optionen.GetOptGrenze() > kosten;
    default: return false;
  }
}

double GetEnergiepreis(const DOptionen& optionen, int brennstoff) {
  return DHeizung::IsBrennstoff(brennstoff) ? optionen.mk_Preis[static_cast<std::size_t>(brennstoff)] : 0.0;
}

// A yield of 500 for a cost of 20000 gives 500 / 20 = 25.
double ProTausendEuro(double ertrag, double kosten) {
  const double tausend = kosten * 0.001;
  return tausend == 0.0 ? 0.0 : ertrag / tausend;
}

// x is positive when this candidate is better, so the cost difference is reversed: 5000 against
// 8000 gives x = 3000 and the result 1. This candidate's no-measure flag is tested before the
// other's, so two no-measure candidates give -1.
int SanKandidat::Compare(const SanKandidat& b, int ziel) const {
  double x = 0;
  switch (ziel) {
    case ZielGewinn: x = Gewinn - b.Gewinn; break;
    case ZielEinsparung: x = Einsparung - b.Einsparung; break;
    case ZielKosten: x = b.Kosten - Kosten; break;
    default: break;
  }
  if (x < 0 || KeineMassnahme) return -1;
  if (x > 0 || b.KeineMassnahme) return 1;
  return 0;
}

bool SanBauteilKandidat::EvaluateMassnahme(Haus& h, const DOptionen& optionen, const SanReferenz& referenz) {
  if (KeineMassnahme) return true;

  // One renovated copy serves both the heat demand and the final energy; it is what
  // ComputeEndenergie of variant 1 would compute on a copy of its own.
  Haus saniert(h);
  // The copy now carries variant 1 as its own state, which is why its result is read from entry 0
  // and stored in entry 1 of h.
  saniert.ApplyVariante(kTestvariante);
  BerechnungsStatus st = BerechnungsStatus::Ok;
  const double q = saniert.ComputeHeizwaermebedarf(&st);
  if (st != BerechnungsStatus::Ok) return false;
  Heizwaermeminderung = referenz.Heizwaermebedarf - q;
  const double e1 = saniert.ComputeEndenergie(0, &st);
  if (st != BerechnungsStatus::Ok) return false;
  *h.Ergebnisse[kTestvariante] = *saniert.Ergebnisse[0];

  // Must follow the copying of the result, which replaces the whole record including its costs.
  h.ComputeVarianteKosten(kTestvariante, optionen);
  Kosten = h.Ergebnisse[kTestvariante]->Gesamtkosten;
  Einsparung = referenz.Endenergie - e1;
  Gewinn = ProTausendEuro(Einsparung * h.Energiebezugsflaeche, Kosten);
  return IsZielZulaessig(optionen.mo_Index, Kosten, optionen);
}

// Central heating divides by the distribution efficiency: 9 kW at 0.9 needs 10 kW. The lower bound
// of 0.001 prevents a division by zero.
double XDBHeizungSanKandidat::GetLeistungsbedarf(double normlast, const DHeizung& bestand) {
  if (bestand.Einzelheizung != DHeizung::kZentralheizung) return normlast * 1.0526315789473684;
  return normlast / std::max(bestand.Verteilungsnutzungsgrad, 0.001);
}

// Besides p < ab, a wide range is refused when p lies near its lower end. For 5 to 20, p = 6 gives
// 1.2 and 0.3 and is refused (0.9 < 1.2, sum 1.5), while p = 10 gives 2 and 0.5 and passes.
// Without two positive bounds only the first test can refuse.
bool XDBHeizungSanKandidat::IsLeistungPassend(double p, double ab, double bis) {
  double h1 = 0;
  double h2 = 0;
  if (ab > 0 && bis > 0) {
    h1 = p / ab;
    h2 = p / bis;
  }
  if (p < ab) return false;
  return !(3 * h2 < h1 && h1 + h2 < 2);
}

bool XDBHeizungSanKandidat::EvaluateMassnahme(Haus& h, const DOptionen& optionen, const SanReferenz& referenz) {
  if (KeineMassnahme) return true;
  const DHeizung& bestand = *h.Heizungen[0];
  const DHeizung& neu = *h.Heizungen[kTestvariante];

  BerechnungsStatus st = BerechnungsStatus::Ok;
  const double e1 = h.ComputeEndenergie(kTestvariante, &st);
  if (st != BerechnungsStatus::Ok) return false;
  h.ComputeVarianteKosten(kTestvariante, optionen);

  const double flaeche = h.Energiebezugsflaeche;
  Kosten = optionen.mk_HeizkesselTauschen + Zeile.Preis;
  if (bestand.Einzelheizung != DHeizung::kZentralheizung) Kosten += flaeche * optionen.mk_Zentralheizung;
  Einsparung = referenz.Endenergie - e1;
  // Both states are valued at their own fuel price: 200 at 0.10 less 120 at 0.08 gives 10.40 per
  // square metre.
  const double ertrag = GetEnergiepreis(optionen, bestand.Brennstoff) * referenz.Endenergie -
                        GetEnergiepreis(optionen, neu.Brennstoff) * e1;
  Gewinn = ProTausendEuro(ertrag * flaeche, Kosten);
  Heizwaermeminderung = 0;

  const bool ziel = IsZielZulaessig(optionen.mo_Index, Kosten, optionen);
  const bool leistung = IsLeistungPassend(referenz.Leistungsbedarf, Zeile.LeistungAb, Zeile.LeistungBis);
  // Stays false, and so refuses the boiler, if the option is neither 0 nor 1.
  bool brennstoff = false;
  if (optionen.ms_BrennstoffBeibehalten == 1) {
    brennstoff = neu.Brennstoff == bestand.Brennstoff;
  } else if (optionen.ms_BrennstoffBeibehalten == 0) {
    brennstoff = neu.Brennstoff == optionen.ms_Brennstoff;
  }
  return ziel && leistung && brennstoff;
}
