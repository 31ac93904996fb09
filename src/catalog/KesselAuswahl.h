#pragma once

#include <string>

// A boiler taken from the existing-boiler catalogue: texts, rated power in kW, losses and
// annual efficiency as fractions.
struct KesselAuswahl {
  std::string Name;
  std::string Langtext;
  double Kesselleistung = 0.0;
  double Abgasverlust = 0.0;
  double Bereitschaftsverlust = 0.0;
  double Strahlungsverlust = 0.0;
  double Kesselnutzungsgrad = 0.0;
};
