#pragma once

#include "catalog/KesselAuswahl.h"

class DHeizung;
class QWidget;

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
