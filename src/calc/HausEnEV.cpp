// The monthly balance of method 0 ("EnEV").
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "calc/Waermebedarf.h"
#include "model/Haus.h"

namespace {

using Werte = Monatsbilanz::Werte;

// The specific losses (W/K) of the elements of one list, in one buffer for all lists; an
// empty slot loses nothing.
template <class F>
std::span<const double> Spezifisch(std::span<const OpakWerte> liste, std::vector<double>& h, double& flaechen,
                                   F faktor) {
  const std::size_t anfang = h.size();
  for (const OpakWerte& e : liste) {
    if (!e.Vorhanden) {
      h.push_back(0.0);
      continue;
    }
    h.push_back(faktor(e) * e.kWert * e.Flaeche);
    flaechen += e.Flaeche;
  }
  return {h.data() + anfang, liste.size()};
}

// Monthly losses of one list: every element's twelve months go into its own series and into
// the list's monthly sums, each sum taken over the elements in their order.
void Monatsverluste(std::span<const double> h, const Werte& gradtag, std::vector<double>& reihe, Werte& monat) {
  Werte summe{};
  for (std::size_t i = 0; i < h.size(); ++i) {
    const double hi = h[i];
    double r = reihe[i];
    for (std::size_t m = 0; m < 12; ++m) {
      const double q = gradtag[m] * hi;
      r += q;
      summe[m] += q;
    }
    reihe[i] = r;
  }
  monat = summe;
}

double Jahr(const Werte& w) {
  double s = 0;
  for (double v : w) s += v;
  return s;
}

// Against the ground the factor depends on the element's thermal resistance 1/U: above
// 1 m²K/W the higher one, else the lower one, yet never so low that the element loses less
// than at 1/U = 1 with the higher one. So a worse element never lowers the demand, and
// insulating one never raises it.
double FaktorErdreich(double u, double ueber1, double bis1) {
  if (!(u > 0)) return 0;
  if (u < 1) return ueber1;
  return std::max(bis1, ueber1 / u);
}

}  // namespace

const Monatsbilanz::Werte& BilanzPuffer::GetStrahlung(const Haus& h, const FensterWerte& f) {
  int art = 0;
  if (f.Neigung == DFenster::kWaagerecht) {
    art = 16;
  } else {
    art = f.Orientierung >= DFenster::kNordost && f.Orientierung <= DFenster::kNordwest ? f.Orientierung
                                                                                        : DFenster::kNord;
    if (f.Neigung == DFenster::kGeneigt) art += 8;
  }
  Monatsbilanz::Werte& w = Wert[static_cast<std::size_t>(art)];
  if (!Bekannt[static_cast<std::size_t>(art)]) {
    for (std::size_t m = 0; m < 12; ++m) {
      w[m] = GetFensterstrahlung(h, f.Orientierung, f.Neigung, static_cast<int>(m));
    }
    Bekannt[static_cast<std::size_t>(art)] = true;
  }
  return w;
}

double GetFaktorWandEnEV(int code, double u) {
  switch (code) {
    case DWand::kBeheizt: return 0;
    case DWand::kErdreich: return FaktorErdreich(u, 0.6, 0.4);
    case DWand::kUnbeheizt2K:
    case DWand::kUnbeheizt4K:
    case DWand::kUnbeheizt6K:
    case DWand::kUnbeheizt8K: return 0.5;
    default: return 1.0;
  }
}

double GetFaktorDeckeEnEV(int code) { return code == DDecke::kBeheizt ? 0.0 : 0.8; }

double GetFaktorBodenEnEV(int code, double u, bool kellerBeheizt) {
  switch (code) {
    case DBoden::kBeheizt: return 0;
    case DBoden::kErdreich: return kellerBeheizt ? FaktorErdreich(u, 0.4, 0.25) : FaktorErdreich(u, 0.5, 0.4);
    case DBoden::kUnbeheizt2K:
    case DBoden::kUnbeheizt4K:
    case DBoden::kUnbeheizt6K:
    case DBoden::kUnbeheizt8K: return 0.65;
    default: return 0.9;
  }
}

double BerechneHeizwaermebedarfEnEV(const Haus& r, const Huelle& e, DBedarf& b, Monatsbilanz& mb,
                                    BerechnungsStatus* status, BilanzPuffer* puffer) {
  ResetErgebnis(e, b);
  Werte* monate[] = {&mb.VerlusteFlachdach, &mb.VerlusteSteildach, &mb.VerlusteDecke,
                     &mb.VerlusteWand,      &mb.VerlusteBoden,     &mb.VerlusteFenster,
                     &mb.VerlusteLueftung,  &mb.GewinneSolar,      &mb.GewinneIntern};
  for (Werte* a : monate) a->fill(0);
  mb.Ausnutzung.fill(0);

  // Without a reference area of more than 1 m² there are no values per m², as in the other
  // methods and the final energy (a tiny area would only blow the gains up).
  const double ae = r.Energiebezugsflaeche;
  if (!(ae > 1)) return MitStatus(0, BerechnungsStatus::KeineBezugsflaeche, status);
  BerechnungsStatus st = BerechnungsStatus::Ok;

  // Specific losses of the elements and the area for the thermal-bridge allowance, in the
  // order walls, pitched roofs, flat roofs, ceilings, windows, floors.
  std::optional<BilanzPuffer> eigener;
  BilanzPuffer& p = puffer ? *puffer : eigener.emplace();
  std::vector<double>& spezifisch = p.Spezifisch;
  spezifisch.clear();
  spezifisch.reserve(e.Waende.size() + e.Steildaecher.size() + e.Flachdaecher.size() + e.Decken.size() +
                     e.Fenster.size() + e.Boeden.size());
  double flaechen = 0;
  const bool keller = r.KellerBeheizt != Haus::kKellerUnbeheizt;
  const auto hWand = Spezifisch(e.Waende, spezifisch, flaechen,
                                [](const OpakWerte& w) { return GetFaktorWandEnEV(w.Angrenzung, w.kWert); });
  const auto hSteildach = Spezifisch(e.Steildaecher, spezifisch, flaechen, [](const OpakWerte&) { return 1.0; });
  const auto hFlachdach = Spezifisch(e.Flachdaecher, spezifisch, flaechen, [](const OpakWerte&) { return 1.0; });
  const auto hDecke = Spezifisch(e.Decken, spezifisch, flaechen,
                                 [](const OpakWerte& w) { return GetFaktorDeckeEnEV(w.Angrenzung); });
  const std::size_t anfangFenster = spezifisch.size();
  for (const FensterWerte& f : e.Fenster) {
    if (!f.Vorhanden) {
      spezifisch.push_back(0.0);
      continue;
    }
    spezifisch.push_back(f.UWert * f.Flaeche);
    flaechen += f.Flaeche;
  }
  const std::span<const double> hFenster(spezifisch.data() + anfangFenster, e.Fenster.size());
  const auto hBoden = Spezifisch(e.Boeden, spezifisch, flaechen, [keller](const OpakWerte& w) {
    return GetFaktorBodenEnEV(w.Angrenzung, w.kWert, keller);
  });
  double summeH = 0;
  for (double h : spezifisch) summeH += h;
  const double ht = summeH + 0.1 * flaechen;
  const double hv = 0.34 * r.Luftwechsel * r.BeheiztesLuftvolumen;

  // Internal gains, proportional to the heated volume.
  const double intern = (r.Gebaeudetyp == Haus::kVerwaltungsgebaeude ? 1.92 : 1.6) * r.BeheiztesLuftvolumen;  // W
  const double jeTag = 24.0 / (1000.0 * ae);  // W over one day in kWh per m²
  for (std::size_t m = 0; m < 12; ++m) mb.GewinneIntern[m] = r.Monatstage[m] * intern * jeTag;

  // Solar gains of the windows.
  Werte solar{};
  for (std::size_t i = 0; i < e.Fenster.size(); ++i) {
    const FensterWerte& f = e.Fenster[i];
    if (!f.Vorhanden) continue;
    const double flaeche = (1 - f.Rahmenanteil) * f.gWert * f.Flaeche * 0.81 / ae;
    const Werte& s = p.GetStrahlung(r, f);
    double jeFenster = b.SolareGewinneJeFenster[i];
    for (std::size_t m = 0; m < 12; ++m) {
      const double q = flaeche * s[m];
      jeFenster += q;
      solar[m] += q;
    }
    b.SolareGewinneJeFenster[i] = jeFenster;
  }
  mb.GewinneSolar = solar;

  // Transmission and ventilation losses, month by month; a warm month books a negative loss.
  Werte gradtag{};
  for (std::size_t m = 0; m < 12; ++m) {
    gradtag[m] = (r.Innentemperatur - r.Aussentemperatur[m]) * r.Monatstage[m] * jeTag;
  }
  Monatsverluste(hWand, gradtag, b.VerlusteJeWand, mb.VerlusteWand);
  Monatsverluste(hSteildach, gradtag, b.VerlusteJeSteildach, mb.VerlusteSteildach);
  Monatsverluste(hFlachdach, gradtag, b.VerlusteJeFlachdach, mb.VerlusteFlachdach);
  Monatsverluste(hDecke, gradtag, b.VerlusteJeDecke, mb.VerlusteDecke);
  Monatsverluste(hFenster, gradtag, b.VerlusteJeFenster, mb.VerlusteFenster);
  Monatsverluste(hBoden, gradtag, b.VerlusteJeBoden, mb.VerlusteBoden);
  for (std::size_t m = 0; m < 12; ++m) mb.VerlusteLueftung[m] = gradtag[m] * hv;

  // Utilisation by the building's time constant.
  double tau = 0;
  if (ht + hv > 0) {
    tau = 50 * r.BeheiztesLuftvolumen / (hv + ht);
  } else {
    st = BerechnungsStatus::KeinVerlustkoeffizient;
  }
  const double a = 1 + tau / 16;
  for (std::size_t m = 0; m < 12; ++m) {
    double verluste = 0;
    for (int k = 0; k < 7; ++k) verluste += (*monate[k])[m];
    const double eta = GetAusnutzungEnEV(mb.GewinneIntern[m] + mb.GewinneSolar[m], verluste, a);
    mb.Ausnutzung[m] = eta;
    b.InterneGewinneStromNutzbar += eta * mb.GewinneIntern[m];
    b.SolareGewinneNutzbar += eta * mb.GewinneSolar[m];
  }

  b.VerlusteWand = Jahr(mb.VerlusteWand);
  b.VerlusteSteildach = Jahr(mb.VerlusteSteildach);
  b.VerlusteFlachdach = Jahr(mb.VerlusteFlachdach);
  b.VerlusteDecke = Jahr(mb.VerlusteDecke);
  b.VerlusteFenster = Jahr(mb.VerlusteFenster);
  b.VerlusteBoden = Jahr(mb.VerlusteBoden);
  b.Lueftungsverluste = Jahr(mb.VerlusteLueftung);
  b.SolareGewinne = Jahr(mb.GewinneSolar);
  b.InterneGewinneStrom = Jahr(mb.GewinneIntern);
  b.Heizwaermebedarf = b.VerlusteWand + b.VerlusteSteildach + b.VerlusteFlachdach + b.VerlusteDecke +
                       b.VerlusteFenster + b.VerlusteBoden + b.Lueftungsverluste;
  const double ergebnis = ae * 3.6 * b.Heizwaermebedarf;

  bool endlich = std::isfinite(ergebnis) && std::isfinite(tau) && IstEndlich(b);
  for (const Werte* w : monate) {
    for (double v : *w) endlich = endlich && std::isfinite(v);
  }
  if (!endlich) {
    ResetErgebnis(e, b);
    for (Werte* w : monate) w->fill(0);
    return MitStatus(0, BerechnungsStatus::UngueltigeWerte, status);
  }
  return MitStatus(ergebnis, st, status);
}

double Haus::ComputeHeizwaermebedarfEnEV(BerechnungsStatus* status) {
  const double q = BerechneEigeneHuelle(*this, [&](const Huelle& huelle, Monatsbilanz& mb) {
    return BerechneHeizwaermebedarfEnEV(*this, huelle, GetErgebnis0(*this), mb, status);
  });
  return OhneEndenergie(*this, q, status);
}
