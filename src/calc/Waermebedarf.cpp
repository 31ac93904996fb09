/*
 * Holds the parts that the heat-demand calculations share: utilisation factors, temperature
 * reductions, window radiation, the range check, and the handling of result records and monthly
 * balances. ResetErgebnis clears a record before a calculation fills it, and IstEndlich tests the
 * same sixteen values and eight series, so a field added to one belongs in the other.
 * Monatsbilanz::Von and NachHaus likewise have to copy the same ten rows in both directions.
 */
#include "calc/Waermebedarf.h"

#include <algorithm>
#include <cmath>

#include "model/Haus.h"
#include "model/Wertepruefung.h"
#include "platform/Zahlenstil.h"

namespace {

Temperaturabschlag Voll() { return {Temperaturabschlag::Voll, 0}; }
Temperaturabschlag Keiner() { return {Temperaturabschlag::Keiner, 0}; }
Temperaturabschlag Um(double k) { return {Temperaturabschlag::Reduziert, k}; }

// Geometric mean, for example 100 and 64 give 80. The floor at 0 keeps a negative product from
// turning into NaN in the square root.
double Mittel(double a, double b) { return std::sqrt(std::max(0.0, a * b)); }

template <class Liste>
void Leere(std::vector<double>& reihe, const Liste& liste) {
  reihe.assign(static_cast<std::size_t>(liste.GetSize()), 0.0);
}

// An empty series passes, since all_of over no elements is true.
bool Endlich(const std::vector<double>& reihe) {
  return std::all_of(reihe.begin(), reihe.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

// At gamma 0 the lower branch gives 1.21 / 1 - 0.21 = 1, at gamma 1 it gives 1.21 / 1.2 - 0.21,
// about 0.798. From 2.4685 on the factor is 1 / gamma, so 2.5 gives 0.4 and the usable gains just
// equal the losses.
double GetAusnutzungSia(double gamma) {
  if (gamma >= 2.4685) return 1.0 / gamma;
  const double g2 = gamma * gamma;
  return 1.21 / (1.0 - g2 * (0.06 * g2 - 0.18 * gamma - 0.08)) - 0.21;
}

double GetAusnutzungEnEV(double gewinne, double verluste, double a) {
  // Written as a negation so that NaN losses also end here, before the division.
  if (!(verluste > 0)) return 0;
  const double gamma = std::max(0.0, gewinne / verluste);
  // At gamma 1 the quotient below would be 0 / 0; this is its limit, for example 0.8 for a = 4.
  if (std::fabs(gamma - 1) < 1e-8) return a / (a + 1);
  if (gamma > 1) {
    // Numerator and denominator are both divided by gamma^(a+1). For gamma 2 and a = 1, r is 0.25
    // and the result (0.25 - 0.5) / (0.25 - 1) = 1/3, the same as (1 - 2) / (1 - 4).
    const double r = std::pow(gamma, -(a + 1));
    return (r - 1 / gamma) / (r - 1);
  }
  return (1 - std::pow(gamma, a)) / (1 - std::pow(gamma, a + 1));
}

Temperaturabschlag GetAbschlagDecke(int angrenzung) {
  switch (angrenzung) {
    case DDecke::kBeheizt: return Keiner();
    case DDecke::kUnbeheizt2K: return Um(2);
    case DDecke::kUnbeheizt4K: return Um(4);
    case DDecke::kUnbeheizt6K: return Um(6);
    case DDecke::kUnbeheizt8K: return Um(8);
    default: return Voll();
  }
}

// Outside air has no case of its own and reaches the default together with unknown codes. Ground
// counts 2 K for a wall, but 4 K for a floor in GetAbschlagBoden.
Temperaturabschlag GetAbschlagWand(int angrenzung) {
  switch (angrenzung) {
    case DWand::kBeheizt: return Keiner();
    case DWand::kErdreich: return Um(2);
    case DWand::kUnbeheizt2K: return Um(2);
    case DWand::kUnbeheizt4K: return Um(4);
    case DWand::kUnbeheizt6K: return Um(6);
    case DWand::kUnbeheizt8K: return Um(8);
    default: return Voll();
  }
}

Temperaturabschlag GetAbschlagBoden(int angrenzung) {
  switch (angrenzung) {
    case DBoden::kBeheizt: return Keiner();
    case DBoden::kErdreich: return Um(4);
    case DBoden::kUnbeheizt2K: return Um(2);
    case DBoden::kUnbeheizt4K: return Um(4);
    case DBoden::kUnbeheizt6K: return Um(6);
    case DBoden::kUnbeheizt8K: return Um(8);
    default: return Voll();
  }
}

double GetFensterstrahlung(const Haus& haus, const DFenster& fenster, int monat) {
  return GetFensterstrahlung(haus, fenster.Orientierung, fenster.Neigung, monat);
}

double GetFensterstrahlung(const Haus& haus, int orientierung, int neigung, int monat) {
  // monat is used directly as an index into the radiation rows, so the caller must pass it
  // zero-based and in range.
  const std::size_t m = static_cast<std::size_t>(monat);
  const double h = haus.StrahlungHorizontal[m];
  if (neigung == DFenster::kWaagerecht) return h;
  const double n = haus.StrahlungNord[m], o = haus.StrahlungOst[m];
  const double s = haus.StrahlungSued[m], w = haus.StrahlungWest[m];
  // Starts with the north row, which is what the default case leaves standing for north and for
  // unknown orientations.
  double wert = n;
  switch (orientierung) {
    case DFenster::kNordost: wert = Mittel(n, o); break;
    case DFenster::kOst: wert = o; break;
    case DFenster::kSuedost: wert = Mittel(o, s); break;
    case DFenster::kSued: wert = s; break;
    case DFenster::kSuedwest: wert = Mittel(w, s); break;
    case DFenster::kWest: wert = w; break;
    case DFenster::kNordwest: wert = Mittel(n, w); break;
    default: break;
  }
  // The two means are nested for an inclined diagonal window: west 40 and south 90 give 60, and
  // with horizontal 135 the result is 90.
  return neigung == DFenster::kGeneigt ? Mittel(wert, h) : wert;
}

DBedarf& GetErgebnis0(Haus& haus) {
  // The list has to grow first, because the return dereferences its first entry.
  if (haus.Ergebnisse.GetSize() == 0) haus.Ergebnisse.SetSize(1);
  return *haus.Ergebnisse[0];
}

// Variant 0 stands for the building itself, so only the building check runs then. Of what the
// checks return, only whether it is empty counts.
BerechnungsStatus PruefeWerte(const Haus& haus, int variante) {
  const Zahlenstil stil = Zahlenstil::Deutsch();
  if (!Wertebereiche::PruefeGebaeude(haus, stil).empty()) return BerechnungsStatus::WerteAusserhalb;
  if (variante >= 1 && !Wertebereiche::PruefeVariante(haus, variante, nullptr, stil).empty()) {
    return BerechnungsStatus::WerteAusserhalb;
  }
  return BerechnungsStatus::Ok;
}

// The caller's status is written only when a value is out of range; on the path that returns q it
// keeps what the caller had put there.
double OhneEndenergie(Haus& haus, double q, BerechnungsStatus* status) {
  const BerechnungsStatus werte = PruefeWerte(haus, 0);
  // The record gets its new status before MeldeErgebnis runs, so whoever reads it in response does
  // not see the old one.
  GetErgebnis0(haus).Status = werte != BerechnungsStatus::Ok ? werte : BerechnungsStatus::NichtBerechnet;
  haus.MeldeErgebnis(0);
  if (werte != BerechnungsStatus::Ok) {
    return MitStatus(0, werte, status);
  }
  return q;
}

namespace {

// Leaves the record's Status and its series alone; the ResetErgebnis overloads size the series
// afterwards.
void SetzeWerteZurueck(DBedarf& b) {
  b.Heizenergiebedarf = b.Heizwaermebedarf = b.VerlusteImHeizungssystem = 0;
  b.Lueftungsverluste = 0;
  b.InterneGewinneStrom = b.InterneGewinneStromNutzbar = 0;
  b.InterneGewinnePersonen = b.InterneGewinnePersonenNutzbar = 0;
  b.VerlusteFlachdach = b.VerlusteSteildach = b.VerlusteDecke = 0;
  b.VerlusteWand = b.VerlusteBoden = b.VerlusteFenster = 0;
  b.SolareGewinne = b.SolareGewinneNutzbar = 0;
}

// Chosen over the template above when the argument is a plain count, as the template needs a list
// with GetSize().
void Leere(std::vector<double>& reihe, std::size_t n) { reihe.assign(n, 0.0); }

}  // namespace

void ResetErgebnis(Haus& haus, DBedarf& b) {
  SetzeWerteZurueck(b);
  Leere(b.VerlusteJeFlachdach, haus.Flachdaecher);
  Leere(b.VerlusteJeSteildach, haus.Steildaecher);
  Leere(b.VerlusteJeDecke, haus.Decken);
  Leere(b.VerlusteJeWand, haus.Waende);
  Leere(b.VerlusteJeBoden, haus.Boeden);
  Leere(b.VerlusteJeFenster, haus.Fenster);
  Leere(b.SolareGewinneJeFenster, haus.Fenster);
  Leere(b.SolareGewinneNutzbarJeFenster, haus.Fenster);
}

// Takes the counts from the envelope instead of the building's lists, which matters when the two
// differ. Windows size three series, the other kinds one each, and both overloads must cover the
// same series.
void ResetErgebnis(const Huelle& e, DBedarf& b) {
  SetzeWerteZurueck(b);
  Leere(b.VerlusteJeFlachdach, e.Flachdaecher.size());
  Leere(b.VerlusteJeSteildach, e.Steildaecher.size());
  Leere(b.VerlusteJeDecke, e.Decken.size());
  Leere(b.VerlusteJeWand, e.Waende.size());
  Leere(b.VerlusteJeBoden, e.Boeden.size());
  Leere(b.VerlusteJeFenster, e.Fenster.size());
  Leere(b.SolareGewinneJeFenster, e.Fenster.size());
  Leere(b.SolareGewinneNutzbarJeFenster, e.Fenster.size());
}

Monatsbilanz Monatsbilanz::Von(const Haus& h) {
  Monatsbilanz mb;
  mb.VerlusteFlachdach = h.VerlusteFlachdach;
  mb.VerlusteSteildach = h.VerlusteSteildach;
  mb.VerlusteDecke = h.VerlusteDecke;
  mb.VerlusteWand = h.VerlusteWand;
  mb.VerlusteBoden = h.VerlusteBoden;
  mb.VerlusteFenster = h.VerlusteFenster;
  mb.VerlusteLueftung = h.VerlusteLueftung;
  mb.GewinneSolar = h.GewinneSolar;
  mb.GewinneIntern = h.GewinneIntern;
  mb.Ausnutzung = h.Ausnutzung;
  return mb;
}

// Overwrites all ten rows. BerechneEigeneHuelle starts from Von, so a row its calculation does not
// touch returns to the building unchanged.
void Monatsbilanz::NachHaus(Haus& h) const {
  h.VerlusteFlachdach = VerlusteFlachdach;
  h.VerlusteSteildach = VerlusteSteildach;
  h.VerlusteDecke = VerlusteDecke;
  h.VerlusteWand = VerlusteWand;
  h.VerlusteBoden = VerlusteBoden;
  h.VerlusteFenster = VerlusteFenster;
  h.VerlusteLueftung = VerlusteLueftung;
  h.GewinneSolar = GewinneSolar;
  h.GewinneIntern = GewinneIntern;
  h.Ausnutzung = Ausnutzung;
}

bool IstEndlich(const DBedarf& b) {
  for (double v : {b.Heizenergiebedarf, b.Heizwaermebedarf, b.VerlusteImHeizungssystem, b.Lueftungsverluste,
                   b.InterneGewinneStrom, b.InterneGewinneStromNutzbar, b.InterneGewinnePersonen,
                   b.InterneGewinnePersonenNutzbar, b.VerlusteFlachdach, b.VerlusteSteildach, b.VerlusteDecke,
                   b.VerlusteWand, b.VerlusteBoden, b.VerlusteFenster, b.SolareGewinne, b.SolareGewinneNutzbar}) {
    if (!std::isfinite(v)) return false;
  }
  return Endlich(b.VerlusteJeFlachdach) && Endlich(b.VerlusteJeSteildach) && Endlich(b.VerlusteJeDecke) &&
         Endlich(b.VerlusteJeWand) && Endlich(b.VerlusteJeBoden) && Endlich(b.VerlusteJeFenster) &&
         Endlich(b.SolareGewinneJeFenster) && Endlich(b.SolareGewinneNutzbarJeFenster);
}
