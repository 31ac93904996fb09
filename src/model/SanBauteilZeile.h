#pragma once

#include <string>

// One row of an opaque measure table of the renovation catalogue ([SanBoden], [SanDecke],
// [SanWand], [SanSteildach] and [SanFlachdach]) as a plain value, so that the model takes
// measures without depending on the database layer. The catalogue fills it column by column.
struct SanBauteilZeile {
  int ID = 0;
  int Kategorie = 0;  // 0: entered by the user
  std::string Name;
  std::string Langtext;
  int Warmdach = 0;               // [SanFlachdach] only: 1 warm roof, 0 cold roof
  int Innen = 0;                  // not 0: applied on the inside
  int Zwischen = 0;               // not 0: fills the cavity (replaces the air layers)
  int Aussen = 0;                 // not 0: applied on the outside
  std::string Schichten;          // layer-list text, numbers with a decimal comma
  double kWert = 0.0;             // W/(m2 K); for a cavity fill at thickness Dicke
  double Dicke = 0.0;             // m
  double Lebensdauer = 0.0;       // years
  double Sowiesokostenfix = 0.0;  // EUR
  double Sowiesokosten = 0.0;     // EUR/m2
  double Zusatzkostenfix = 0.0;   // EUR
  double Zusatzkosten = 0.0;      // EUR/m2
  double KEA = 0.0;
  double CO2 = 0.0;
  std::string Bitmappfad;  // relative to the program folder

  bool operator==(const SanBauteilZeile&) const = default;
};
