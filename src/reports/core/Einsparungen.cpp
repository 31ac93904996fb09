#include "reports/core/Einsparungen.h"

#include <cmath>
#include <limits>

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

// The group's loss, per m² and year.
double Verlust(const DBedarf& b, int gruppe) {
  switch (gruppe) {
    case Dach: return b.VerlusteFlachdach + b.VerlusteSteildach;
    case Decke: return b.VerlusteDecke;
    case Wand: return b.VerlusteWand;
    case Fenster: return b.VerlusteFenster;
    case Boden: return b.VerlusteBoden;
    default: return b.VerlusteImHeizungssystem;
  }
}

// p0 and pv weigh the existing and the variant's figures (1 for energy, the fuel prices for
// costs).
Aufteilung Teile(const Haus& h, int v, double p0, double pv) {
  Aufteilung a;
  const DBedarf* r0 = Ergebnis(h, 0);
  const DBedarf* rv = Ergebnis(h, v);
  if (v < 1 || !r0 || !rv) return a;
  const double flaeche = h.Energiebezugsflaeche;
  double summe = 0;
  for (int g = 0; g < kGruppen; ++g) {
    if (!Geaendert(h, v, g)) continue;
    a.gruppen[static_cast<std::size_t>(g)] = flaeche * (p0 * Verlust(*r0, g) - pv * Verlust(*rv, g));
    summe += a.gruppen[static_cast<std::size_t>(g)];
  }
  a.gesamt = flaeche * (p0 * r0->Heizenergiebedarf - pv * rv->Heizenergiebedarf);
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

Aufteilung Energie(const Haus& h, int v) { return Teile(h, v, 1, 1); }

Aufteilung Heizkosten(const Haus& h, const DOptionen* o, int v) {
  return Teile(h, v, Preis(h, o, 0), Preis(h, o, v));
}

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
