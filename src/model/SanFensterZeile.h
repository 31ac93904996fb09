#pragma once

#include <string>

// One row of the window measure table [SanFenster] of the renovation catalogue as a plain value.
struct SanFensterZeile {
  int FensterID = 0;
  int Kategorie = 0;  // 0: entered by the user
  std::string Name;
  std::string Langtext;
  double kWertGlas = 0.0;         // W/(m2 K)
  double gWert = 0.0;             // fraction
  double kWertRahmen = 0.0;       // W/(m2 K)
  bool Rahmenaustausch = false;   // true: the frame is replaced, else the window keeps its own
  double Lebensdauer = 0.0;       // years
  double Sowiesokostenfix = 0.0;  // EUR
  double Sowiesokosten = 0.0;     // EUR/m2
  double Zusatzkostenfix = 0.0;   // EUR
  double Zusatzkosten = 0.0;      // EUR/m2
  double KEA = 0.0;
  double CO2 = 0.0;
  std::string Bitmappfad;  // relative to the program folder

  bool operator==(const SanFensterZeile&) const = default;
};
