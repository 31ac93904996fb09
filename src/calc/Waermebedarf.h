#pragma once

#include "calc/BerechnungsStatus.h"

class DBedarf;
class DFenster;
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

// Utilisation of the SIA method by the gain ratio gamma; its two branches meet at 2.4685.
double GetAusnutzungSia(double gamma);

// Utilisation of the monthly method for a month's gains and losses with the time-constant
// parameter a. A month that loses nothing utilises nothing; above a gain ratio of 1 the
// quotient is taken in powers of 1/gamma, which neither overflow nor cancel.
double GetAusnutzungEnEV(double gewinne, double verluste, double a);

// The building's result record 0, created when the list is empty.
DBedarf& GetErgebnis0(Haus& haus);

// Zeroes the sixteen values of the record and sizes each series to its element count.
void ResetErgebnis(Haus& haus, DBedarf& bedarf);

// True when every value and series entry of the record is a finite number.
bool IstEndlich(const DBedarf& bedarf);

// Stores status in *ziel when ziel is given; returns value.
inline double MitStatus(double value, BerechnungsStatus status, BerechnungsStatus* ziel) {
  if (ziel) *ziel = status;
  return value;
}
