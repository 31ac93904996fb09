#pragma once

#include <string>

class DHeizung;
class QWidget;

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

// What the heating page needs of the boiler catalogue. Without one handed to it the page
// runs the catalogue's own boiler picker and save dialog.
class HeizkesselKatalog {
 public:
  virtual ~HeizkesselKatalog() = default;
  // The boilers of that fuel; true after "Übernehmen" with the chosen boiler in wahl.
  virtual bool WaehleKessel(QWidget* parent, int brennstoff, KesselAuswahl& wahl) = 0;
  // Stores the boiler of the heating record as the user's own.
  virtual void SpeichereKessel(QWidget* parent, const DHeizung& heizung) = 0;
};
