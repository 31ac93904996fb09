// The monthly balance of method 0 ("EnEV").
#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/Waermebedarf.h"
#include "model/Haus.h"

namespace {

// Temperature-correction factors of the opaque elements. Walls and floors against the ground
// count only with a thermal resistance 1/U above 1 m²K/W; an unknown code counts as outside air.
double FaktorWand(int code, double u) {
  switch (code) {
    case 1: return 0;
    case 2: return u > 0 && u < 1 ? 0.6 : 0;
    case 3: case 4: case 5: case 6: return 0.5;
    default: return 1.0;
  }
}

double FaktorBoden(int code, double u, bool kellerBeheizt) {
  switch (code) {
    case 1: return 0;
    case 2: return u > 0 && u < 1 ? (kellerBeheizt ? 0.4 : 0.5) : 0;
    case 3: case 4: case 5: case 6: return 0.65;
    default: return 0.9;
  }
}

constexpr double kFaktorDecke = 0.8;

struct Gruppe {
  std::vector<double>* reihe;
  Monatswerte* monat;
  std::vector<double> h;  // specific loss of each element, W/K
};

template <class Liste, class F>
void Spezifisch(const Liste& liste, Gruppe& g, double& flaechen, F faktor) {
  g.h.assign(static_cast<std::size_t>(liste.GetSize()), 0.0);
  for (int i = 0; i < liste.GetSize(); ++i) {
    const auto* e = liste[i];
    if (!e) continue;
    g.h[static_cast<std::size_t>(i)] = faktor(*e) * e->kWert * e->Flaeche;
    flaechen += e->Flaeche;
  }
}

}  // namespace

double Haus::ComputeHeizwaermebedarfEnEV(BerechnungsStatus* status) {
  DBedarf& b = GetErgebnis0(*this);
  ResetErgebnis(*this, b);
  Monatswerte* monate[] = {&VerlusteFlachdach, &VerlusteSteildach, &VerlusteDecke,
                           &VerlusteWand,      &VerlusteBoden,     &VerlusteFenster,
                           &VerlusteLueftung,  &GewinneSolar,      &GewinneIntern};
  for (Monatswerte* a : monate) a->fill(0);

  // Without a reference area of more than 1 m² there are no values per m², as in the other
  // methods and the final energy (a tiny area would only blow the gains up).
  const double ae = Energiebezugsflaeche;
  if (!(ae > 1)) return MitStatus(0, BerechnungsStatus::KeineBezugsflaeche, status);
  BerechnungsStatus st = BerechnungsStatus::Ok;

  // Specific losses of the elements and the area for the thermal-bridge allowance.
  Gruppe gruppen[] = {{&b.VerlusteJeWand, &VerlusteWand, {}},
                      {&b.VerlusteJeSteildach, &VerlusteSteildach, {}},
                      {&b.VerlusteJeFlachdach, &VerlusteFlachdach, {}},
                      {&b.VerlusteJeDecke, &VerlusteDecke, {}},
                      {&b.VerlusteJeFenster, &VerlusteFenster, {}},
                      {&b.VerlusteJeBoden, &VerlusteBoden, {}}};
  double flaechen = 0;
  const bool keller = KellerBeheizt != 0;
  Spezifisch(Waende, gruppen[0], flaechen, [](const DWand& e) { return FaktorWand(e.Angrenzung, e.kWert); });
  Spezifisch(Steildaecher, gruppen[1], flaechen, [](const DSteildach&) { return 1.0; });
  Spezifisch(Flachdaecher, gruppen[2], flaechen, [](const DFlachdach&) { return 1.0; });
  Spezifisch(Decken, gruppen[3], flaechen, [](const DDecke&) { return kFaktorDecke; });
  gruppen[4].h.assign(static_cast<std::size_t>(Fenster.GetSize()), 0.0);
  for (int i = 0; i < Fenster.GetSize(); ++i) {
    if (const DFenster* e = Fenster[i]) {
      gruppen[4].h[static_cast<std::size_t>(i)] = e->GetUWert() * e->Flaeche;
      flaechen += e->Flaeche;
    }
  }
  Spezifisch(Boeden, gruppen[5], flaechen,
             [keller](const DBoden& e) { return FaktorBoden(e.Angrenzung, e.kWert, keller); });
  double summeH = 0;
  for (const Gruppe& g : gruppen) {
    for (double h : g.h) summeH += h;
  }
  const double ht = summeH + 0.1 * flaechen;
  const double hv = 0.34 * Luftwechsel * BeheiztesLuftvolumen;

  // Internal gains, proportional to the heated volume.
  const double intern = (Gebaeudetyp == 2 ? 1.92 : 1.6) * BeheiztesLuftvolumen;  // W
  const double jeTag = 24.0 / (1000.0 * ae);  // W over one day in kWh per m²
  for (std::size_t m = 0; m < 12; ++m) GewinneIntern[m] = Monatstage[m] * intern * jeTag;

  // Solar gains of the windows.
  for (int i = 0; i < Fenster.GetSize(); ++i) {
    const DFenster* e = Fenster[i];
    if (!e) continue;
    const double flaeche = (1 - e->Rahmenanteil) * e->gWert * e->Flaeche * 0.81 / ae;
    for (std::size_t m = 0; m < 12; ++m) {
      const double q = flaeche * GetFensterstrahlung(*this, *e, static_cast<int>(m));
      b.SolareGewinneJeFenster[static_cast<std::size_t>(i)] += q;
      GewinneSolar[m] += q;
    }
  }

  // Transmission and ventilation losses, month by month; a warm month books a negative loss.
  for (std::size_t m = 0; m < 12; ++m) {
    const double gradtag = (Innentemperatur - Aussentemperatur[m]) * Monatstage[m] * jeTag;
    for (Gruppe& g : gruppen) {
      for (std::size_t i = 0; i < g.h.size(); ++i) {
        const double q = gradtag * g.h[i];
        (*g.reihe)[i] += q;
        (*g.monat)[m] += q;
      }
    }
    VerlusteLueftung[m] = gradtag * hv;
  }

  // Utilisation by the building's time constant.
  double tau = 0;
  if (ht + hv > 0) {
    tau = 50 * BeheiztesLuftvolumen / (hv + ht);
  } else {
    st = BerechnungsStatus::KeinVerlustkoeffizient;
  }
  const double a = 1 + tau / 16;
  for (std::size_t m = 0; m < 12; ++m) {
    double verluste = 0;
    for (int k = 0; k < 7; ++k) verluste += (*monate[k])[m];
    const double eta = GetAusnutzungEnEV(GewinneIntern[m] + GewinneSolar[m], verluste, a);
    b.InterneGewinneStromNutzbar += eta * GewinneIntern[m];
    b.SolareGewinneNutzbar += eta * GewinneSolar[m];
  }

  auto jahr = [](const Monatswerte& w) {
    double s = 0;
    for (double v : w) s += v;
    return s;
  };
  b.VerlusteWand = jahr(VerlusteWand);
  b.VerlusteSteildach = jahr(VerlusteSteildach);
  b.VerlusteFlachdach = jahr(VerlusteFlachdach);
  b.VerlusteDecke = jahr(VerlusteDecke);
  b.VerlusteFenster = jahr(VerlusteFenster);
  b.VerlusteBoden = jahr(VerlusteBoden);
  b.Lueftungsverluste = jahr(VerlusteLueftung);
  b.SolareGewinne = jahr(GewinneSolar);
  b.InterneGewinneStrom = jahr(GewinneIntern);
  b.Heizwaermebedarf = b.VerlusteWand + b.VerlusteSteildach + b.VerlusteFlachdach +
                       b.VerlusteDecke + b.VerlusteFenster + b.VerlusteBoden +
                       b.Lueftungsverluste;
  const double ergebnis = ae * 3.6 * b.Heizwaermebedarf;

  bool endlich = std::isfinite(ergebnis) && std::isfinite(tau) && IstEndlich(b);
  for (const Monatswerte* w : monate) {
    for (double v : *w) endlich = endlich && std::isfinite(v);
  }
  if (!endlich) {
    ResetErgebnis(*this, b);
    for (Monatswerte* w : monate) w->fill(0);
    return MitStatus(0, BerechnungsStatus::UngueltigeWerte, status);
  }
  return MitStatus(ergebnis, st, status);
}
