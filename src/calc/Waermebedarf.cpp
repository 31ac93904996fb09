#include "calc/Waermebedarf.h"

#include <algorithm>
#include <cmath>

#include "model/Haus.h"

namespace {

Temperaturabschlag Voll() { return {Temperaturabschlag::Voll, 0}; }
Temperaturabschlag Keiner() { return {Temperaturabschlag::Keiner, 0}; }
Temperaturabschlag Um(double k) { return {Temperaturabschlag::Reduziert, k}; }

double Mittel(double a, double b) { return std::sqrt(std::max(0.0, a * b)); }

template <class Liste>
void Leere(std::vector<double>& reihe, const Liste& liste) {
  reihe.assign(static_cast<std::size_t>(liste.GetSize()), 0.0);
}

bool Endlich(const std::vector<double>& reihe) {
  return std::all_of(reihe.begin(), reihe.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

double GetAusnutzungSia(double gamma) {
  if (gamma >= 2.4685) return 1.0 / gamma;
  const double g2 = gamma * gamma;
  return 1.21 / (1.0 - g2 * (0.06 * g2 - 0.18 * gamma - 0.08)) - 0.21;
}

double GetAusnutzungEnEV(double gewinne, double verluste, double a) {
  if (!(verluste > 0)) return 0;
  const double gamma = std::max(0.0, gewinne / verluste);
  if (std::fabs(gamma - 1) < 1e-8) return a / (a + 1);
  if (gamma > 1) {
    const double r = std::pow(gamma, -(a + 1));
    return (r - 1 / gamma) / (r - 1);
  }
  return (1 - std::pow(gamma, a)) / (1 - std::pow(gamma, a + 1));
}

Temperaturabschlag GetAbschlagDecke(int angrenzung) {
  switch (angrenzung) {
    case 0: return Keiner();
    case 1: return Um(2);
    case 2: return Um(4);
    case 3: return Um(6);
    case 4: return Um(8);
    default: return Voll();
  }
}

Temperaturabschlag GetAbschlagWand(int angrenzung) {
  switch (angrenzung) {
    case 1: return Keiner();
    case 2: return Um(2);
    case 3: return Um(2);
    case 4: return Um(4);
    case 5: return Um(6);
    case 6: return Um(8);
    default: return Voll();
  }
}

Temperaturabschlag GetAbschlagBoden(int angrenzung) {
  switch (angrenzung) {
    case 1: return Keiner();
    case 2: return Um(4);
    case 3: return Um(2);
    case 4: return Um(4);
    case 5: return Um(6);
    case 6: return Um(8);
    default: return Voll();
  }
}

double GetFensterstrahlung(const Haus& haus, const DFenster& fenster, int monat) {
  const std::size_t m = static_cast<std::size_t>(monat);
  const double h = haus.StrahlungHorizontal[m];
  if (fenster.Neigung == 2) return h;
  const double n = haus.StrahlungNord[m], o = haus.StrahlungOst[m];
  const double s = haus.StrahlungSued[m], w = haus.StrahlungWest[m];
  double wert = n;
  switch (fenster.Orientierung) {
    case 1: wert = Mittel(n, o); break;
    case 2: wert = o; break;
    case 3: wert = Mittel(o, s); break;
    case 4: wert = s; break;
    case 5: wert = Mittel(w, s); break;
    case 6: wert = w; break;
    case 7: wert = Mittel(n, w); break;
    default: break;
  }
  return fenster.Neigung == 1 ? Mittel(wert, h) : wert;
}

DBedarf& GetErgebnis0(Haus& haus) {
  if (haus.Ergebnisse.GetSize() == 0) haus.Ergebnisse.SetSize(1);
  return *haus.Ergebnisse[0];
}

void ResetErgebnis(Haus& haus, DBedarf& b) {
  b.Heizenergiebedarf = b.Heizwaermebedarf = b.VerlusteImHeizungssystem = 0;
  b.Lueftungsverluste = 0;
  b.InterneGewinneStrom = b.InterneGewinneStromNutzbar = 0;
  b.InterneGewinnePersonen = b.InterneGewinnePersonenNutzbar = 0;
  b.VerlusteFlachdach = b.VerlusteSteildach = b.VerlusteDecke = 0;
  b.VerlusteWand = b.VerlusteBoden = b.VerlusteFenster = 0;
  b.SolareGewinne = b.SolareGewinneNutzbar = 0;
  Leere(b.VerlusteJeFlachdach, haus.Flachdaecher);
  Leere(b.VerlusteJeSteildach, haus.Steildaecher);
  Leere(b.VerlusteJeDecke, haus.Decken);
  Leere(b.VerlusteJeWand, haus.Waende);
  Leere(b.VerlusteJeBoden, haus.Boeden);
  Leere(b.VerlusteJeFenster, haus.Fenster);
  Leere(b.SolareGewinneJeFenster, haus.Fenster);
  Leere(b.SolareGewinneNutzbarJeFenster, haus.Fenster);
}

bool IstEndlich(const DBedarf& b) {
  for (double v : {b.Heizenergiebedarf, b.Heizwaermebedarf, b.VerlusteImHeizungssystem,
                   b.Lueftungsverluste, b.InterneGewinneStrom, b.InterneGewinneStromNutzbar,
                   b.InterneGewinnePersonen, b.InterneGewinnePersonenNutzbar,
                   b.VerlusteFlachdach, b.VerlusteSteildach, b.VerlusteDecke, b.VerlusteWand,
                   b.VerlusteBoden, b.VerlusteFenster, b.SolareGewinne, b.SolareGewinneNutzbar}) {
    if (!std::isfinite(v)) return false;
  }
  return Endlich(b.VerlusteJeFlachdach) && Endlich(b.VerlusteJeSteildach) &&
         Endlich(b.VerlusteJeDecke) && Endlich(b.VerlusteJeWand) && Endlich(b.VerlusteJeBoden) &&
         Endlich(b.VerlusteJeFenster) && Endlich(b.SolareGewinneJeFenster) &&
         Endlich(b.SolareGewinneNutzbarJeFenster);
}
