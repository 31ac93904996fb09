#pragma once

#include <array>
#include <vector>

#include "calc/BerechnungsStatus.h"
#include "calc/Huelle.h"

class DBedarf;
class DFenster;
class DHeizung;
class Haus;

// Shared rules of the heat-demand methods and the norm heat load.

// How an element against an adjacency counts in the SIA method and the norm heat load:
// against outside air in full, not at all, or with its temperature difference reduced.
struct Temperaturabschlag {
  enum Art { Voll, Keiner, Reduziert };
  Art art = Voll;
  double kelvin = 0;
};

// The adjacency codes of ceilings (0 heated, 1..4 unheated + 2, 4, 6, 8 K) and of walls and
// floors (0 outside air, 1 heated, 2 ground, 3..6 unheated + 2, 4, 6, 8 K). A code outside
// these lists (a damaged document) counts as outside air.
Temperaturabschlag GetAbschlagDecke(int angrenzung);
Temperaturabschlag GetAbschlagWand(int angrenzung);
Temperaturabschlag GetAbschlagBoden(int angrenzung);

// Monthly radiation (kWh/m²) on a window by its orientation and inclination: horizontal row
// for a horizontal window, the geometric mean of the two neighbouring rows for the diagonal
// orientations, and for 45° the geometric mean with the horizontal row. An orientation or
// inclination outside its range counts as north or vertical.
double GetFensterstrahlung(const Haus& haus, const DFenster& fenster, int monat);
double GetFensterstrahlung(const Haus& haus, int orientierung, int neigung, int monat);

// Utilisation of the SIA method by the gain ratio gamma; its two branches meet at 2.4685.
double GetAusnutzungSia(double gamma);

// Utilisation of the monthly method for a month's gains and losses with the time-constant
// parameter a. A month that loses nothing utilises nothing; above a gain ratio of 1 the
// quotient is taken in powers of 1/gamma, which neither overflow nor cancel.
double GetAusnutzungEnEV(double gewinne, double verluste, double a);

// The building's result record 0, created when the list is empty.
DBedarf& GetErgebnis0(Haus& haus);

// The heat demand of the building's own envelope by its method, into its result record 0 and
// its monthly balance, leaving the record's status as it was (the final-energy step sets it).
double BerechneEigenenHeizwaermebedarf(Haus& haus, BerechnungsStatus* status);
// Record 0 holds the heat demand q of the building's own envelope, just computed, without its
// final energy now: it says so, and whoever shows it is told. A value of the building outside
// its range makes that the status and the result 0; else the result is q.
double OhneEndenergie(Haus& haus, double q, BerechnungsStatus* status);

// Zeroes the sixteen values of the record and sizes each series to its element count.
void ResetErgebnis(Haus& haus, DBedarf& bedarf);
void ResetErgebnis(const Huelle& huelle, DBedarf& bedarf);

// True when every value and series entry of the record is a finite number.
bool IstEndlich(const DBedarf& bedarf);

// WerteAusserhalb when a value the figures of variant n rest on lies outside its range (the
// building's for every variant, the prices of a variant's own measures and heating), else Ok.
BerechnungsStatus PruefeWerte(const Haus& haus, int variante);

// Stores status in *ziel when ziel is given; returns value.
inline double MitStatus(double value, BerechnungsStatus status, BerechnungsStatus* ziel) {
  if (ziel) *ziel = status;
  return value;
}

// The monthly balance of one heat-demand calculation (kWh/m² per month), in the building's
// fields of the same names when the calculation is the building's own.
struct Monatsbilanz {
  using Werte = std::array<double, 12>;
  Werte VerlusteFlachdach{};
  Werte VerlusteSteildach{};
  Werte VerlusteDecke{};
  Werte VerlusteWand{};
  Werte VerlusteBoden{};
  Werte VerlusteFenster{};
  Werte VerlusteLueftung{};
  Werte GewinneSolar{};
  Werte GewinneIntern{};
  Werte Ausnutzung = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

  // Taken from and given back to the building's fields.
  static Monatsbilanz Von(const Haus& haus);
  void NachHaus(Haus& haus) const;
};

// What the monthly method keeps from one calculation to the next of the same building: the
// radiation on windows by orientation and inclination (GetFensterstrahlung), each of the 17
// kinds computed on first use (the climate must stay the same), and its working space.
class BilanzPuffer {
 public:
  const std::array<double, 12>& GetStrahlung(const Haus& haus, const FensterWerte& fenster);
  std::vector<double> Spezifisch;

 private:
  std::array<std::array<double, 12>, 17> Wert{};
  std::array<bool, 17> Bekannt{};
};

// The heat demand by the building's method for the envelope given, with every other value
// (climate, areas, volume, method) taken from the building: the record's sixteen values and
// series and the monthly balance are written; the building itself is not changed (SIA and WSVO
// compute with their own indoor temperature, never with or into the building's). Haus::ComputeHeizwaermebedarf is this on the building's own
// envelope; a variant is this on the envelope with its measures, so both give the same bits.
// puffer, when given, is kept from one call to the next.
double BerechneHeizwaermebedarf(const Haus& rahmen, const Huelle& huelle, DBedarf& bedarf, Monatsbilanz& monate,
                                BerechnungsStatus* status, BilanzPuffer* puffer = nullptr);
double BerechneHeizwaermebedarfEnEV(const Haus& rahmen, const Huelle& huelle, DBedarf& bedarf,
                                    Monatsbilanz& monate, BerechnungsStatus* status,
                                    BilanzPuffer* puffer = nullptr);

// A calculation on the building's own envelope, into its result record 0 and its monthly
// balance: rechne(huelle, monate) gives the result.
template <class H, class F>
double BerechneEigeneHuelle(H& haus, F rechne) {
  HuellenPuffer huelle;
  huelle.Fuelle(haus, 0);
  Monatsbilanz mb = Monatsbilanz::Von(haus);
  const double q = rechne(huelle.Sicht(), mb);
  mb.NachHaus(haus);
  return q;
}

// The temperature-correction factors of the monthly method: walls and floors by their
// adjacency (an unknown code counts as outside air), ceilings 0.8 against unheated space and
// none against heated rooms, as walls and floors there. Against the ground: walls
// 0.6, floors 0.5 (0.4 under a heated basement) for a thermal resistance 1/U above 1 m²K/W;
// at 1 m²K/W or less 0.4, 0.4 and 0.25, but never less loss than at 1/U = 1.
double GetFaktorWandEnEV(int angrenzung, double u);
double GetFaktorBodenEnEV(int angrenzung, double u, bool kellerBeheizt);
double GetFaktorDeckeEnEV(int angrenzung);

// The final energy (kWh/m²a) from a heat demand q and its status: the boiler model of the
// heating record runs on q, the record's result fields and the record's final-energy values
// are written.
double BerechneEndenergie(const Haus& rahmen, double q, BerechnungsStatus st, DBedarf& bedarf, DHeizung& heizung,
                          BerechnungsStatus* status);

// What a calculation of variant n takes of it: the measures of each element kind (in the order
// of HuellenArt) and the variant's heating; whatever it leaves out stays as the building stands.
// By default the whole variant.
struct Variantenauswahl {
  std::array<bool, 6> Arten{true, true, true, true, true, true};
  bool Heizung = true;
};

// The heat demand of variant n (1..) as far as the selection takes it, by the building's method
// and in its unit (MJ/a; kWh/a under WSVO'95), into the record b: that starts as the building's
// record 0 with the target and limit of record n. The building is not changed. A variant out of
// range gives 0 and UngueltigeVariante.
double BerechneVariantenHeizwaermebedarf(const Haus& rahmen, int n, const Variantenauswahl& auswahl, DBedarf& b,
                                         BerechnungsStatus* status);
// The final energy (kWh/m²a) of the same, through the boiler model on a copy of the heating
// the selection takes (variant n's or the building's own): what Haus::ComputeEndenergie(n)
// stores for the whole variant.
double BerechneVariantenEndenergie(const Haus& rahmen, int n, const Variantenauswahl& auswahl, DBedarf& b,
                                   BerechnungsStatus* status);

// A heat demand q of the building's method in MJ/a, the unit the boiler model takes.
double HeizwaermebedarfInMJ(const Haus& rahmen, double q);

// The norm heat load (kW) of the envelope given, with the building's climate region, volume
// and air change.
double BerechneNormwaermebedarf(const Haus& rahmen, const Huelle& huelle, BerechnungsStatus* status);
