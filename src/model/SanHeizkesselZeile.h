#pragma once

#include <string>

// One row of the boiler measure catalogue, as plain values. The catalogue layer fills it from
// its database; the model takes boilers over from it without knowing about the database.
// Fields in the column order of the table.
struct SanHeizkesselZeile {
  int HeizungID = 0;
  int Kategorie = 0;  // 0: stored by the user
  std::string Name;
  std::string Langtext;
  double LeistungAb = 0.0;    // lower end of the power range, kW
  double LeistungBis = 0.0;   // upper end of the power range, kW
  double Abgasverlust = 0.0;  // fractions of the rated power
  double Strahlungsverlust = 0.0;
  double Bereitschaftsverlust = 0.0;
  double Kesselnutzungsgrad = 0.0;  // annual efficiency, fraction
  int Brennstoff = 0;               // fuel code of DHeizung
  double Preis = 0.0;               // EUR
  double Lebensdauer = 0.0;         // years
  double KEA = 0.0;
  double CO2 = 0.0;
  std::string Bitmappfad;  // relative to the program folder
};
