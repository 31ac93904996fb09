#include "reports/core/Einsparungen.h"

#include <cmath>
#include <limits>

#include "calc/BerechnungsStatus.h"
#include "calc/ErgebnisAnzeige.h"
#include "calc/Waermebedarf.h"
#include "model/DBedarf.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "platform/Zahlen.h"

namespace Einsparungen {

namespace {

template <class Liste>
bool MitMassnahme(const Liste& liste, int v) {
  for (const auto* e : liste) {
    if (e && e->HatMassnahme(v)) return true;
  }
  return false;
}

const DBedarf* Ergebnis(const Haus& h, int v) {
  return v >= 0 && v < h.Ergebnisse.GetSize() ? h.Ergebnisse[v] : nullptr;
}

double Preis(const Haus& h, const DOptionen* o, int v) {
  if (!o || v < 0 || v >= h.Heizungen.GetSize() || !h.Heizungen[v]) return 0;
  const int b = h.Heizungen[v]->Brennstoff;
  return DHeizung::IsBrennstoff(b) ? o->mk_Preis[static_cast<std::size_t>(b)] : 0;
}

// The element kinds (in the order of HuellenArt) that take the measures of the group.
Variantenauswahl NurGruppe(int gruppe) {
  Variantenauswahl a;
  a.Arten.fill(false);
  a.Heizung = gruppe == Heizung;
  switch (gruppe) {
    case Dach: a.Arten[0] = a.Arten[1] = true; break;
    case Decke: a.Arten[2] = true; break;
    case Wand: a.Arten[3] = true; break;
    case Boden: a.Arten[4] = true; break;
    case Fenster: a.Arten[5] = true; break;
    default: break;
  }
  return a;
}

// A group's part is what its measures alone save: the existing building with only them taken
// in, through the variant's balance and boiler model; its fuel is the variant's only when the
// group is the heating. Whatever the whole variant saves beyond the parts is the interaction,
// so a variant of one group has none. geld weighs the final energy by the fuel prices.
Aufteilung Teile(const Haus& h, const DOptionen* o, int v, bool geld) {
  Aufteilung a;
  const DBedarf* r0 = Ergebnis(h, 0);
  const DBedarf* rv = Ergebnis(h, v);
  if (v < 1 || !r0 || !rv) return a;
  const double p0 = geld ? Preis(h, o, 0) : 1;
  const double pv = geld ? Preis(h, o, v) : 1;
  const double flaeche = h.Energiebezugsflaeche;
  a.gesamt = flaeche * (p0 * r0->Heizenergiebedarf - pv * rv->Heizenergiebedarf);
  int geaendert = 0;
  int einzige = 0;
  for (int g = 0; g < kGruppen; ++g) {
    if (Geaendert(h, v, g)) {
      ++geaendert;
      einzige = g;
    }
  }
  if (geaendert == 1) {
    a.gruppen[static_cast<std::size_t>(einzige)] = a.gesamt;
    return a;
  }
  double summe = 0;
  for (int g = 0; g < kGruppen; ++g) {
    if (!Geaendert(h, v, g)) continue;
    DBedarf b;
    BerechnungsStatus st = BerechnungsStatus::Ok;
    const double e = BerechneVariantenEndenergie(h, v, NurGruppe(g), b, &st);
    const double teil = ErgebnisAnzeigeFuer(st).werte
                            ? flaeche * (p0 * r0->Heizenergiebedarf - (g == Heizung ? pv : p0) * e)
                            : std::numeric_limits<double>::quiet_NaN();
    a.gruppen[static_cast<std::size_t>(g)] = teil;
    summe += teil;
  }
  a.wechselwirkung = a.gesamt - summe;
  return a;
}

}  // namespace

bool Geaendert(const Haus& h, int v, int gruppe) {
  switch (gruppe) {
    case Dach: return MitMassnahme(h.Flachdaecher, v) || MitMassnahme(h.Steildaecher, v);
    case Decke: return MitMassnahme(h.Decken, v);
    case Wand: return MitMassnahme(h.Waende, v);
    case Fenster: return MitMassnahme(h.Fenster, v);
    case Boden: return MitMassnahme(h.Boeden, v);
    case Heizung:
      return v >= 1 && v < h.Heizungen.GetSize() && h.Heizungen.GetSize() > 0 && h.Heizungen[v] &&
             h.Heizungen[0] && *h.Heizungen[v] != *h.Heizungen[0];
    default: return false;
  }
}

Aufteilung Energie(const Haus& h, int v) { return Teile(h, nullptr, v, false); }

Aufteilung Heizkosten(const Haus& h, const DOptionen* o, int v) { return Teile(h, o, v, true); }

double Gerundet(double x, bool geld) {
  if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
  return (geld ? std::round(x) : RoundSignificant(RoundDecimals(x, 3), 3)) + 0.0;
}

Aufteilung Gerundet(const Aufteilung& a, bool geld) {
  Aufteilung r;
  double teile = 0;
  for (std::size_t g = 0; g < r.gruppen.size(); ++g) {
    r.gruppen[g] = Gerundet(a.gruppen[g], geld);
    if (std::isfinite(r.gruppen[g])) teile += r.gruppen[g];
  }
  r.gesamt = Gerundet(a.gesamt, geld);
  r.wechselwirkung = std::isfinite(r.gesamt) ? RoundDecimals(r.gesamt - teile, 3) + 0.0
                                             : std::numeric_limits<double>::quiet_NaN();
  return r;
}

}  // namespace Einsparungen
