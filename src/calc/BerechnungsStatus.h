#pragma once

#include <string>

// Outcome of a heat-demand, final-energy or norm-heat-load calculation. A calculation never
// shows anything: the caller shows GetBerechnungsStatusText of a status other than Ok.
enum class BerechnungsStatus : int {
  Ok = 0,
  KeineKlimadatenSia,      // no climate data for the SIA method
  KeineKlimadatenNorm,     // no climate data for the norm heat load
  KeineKlimadaten,         // no climate data for the monthly "EnEV" method
  KeineBezugsflaeche,      // no reference area: the values per m² are 0
  KeinVerlustkoeffizient,  // the building loses no heat: no time constant, no gains utilised
  UngueltigeVariante,      // variant number out of range
  UnbekanntesVerfahren,    // calculation method other than 0, 1, 2
  UngueltigeWerte,         // the input gave a value that is not a finite number
  HeizungOhneWaerme,       // the heating cannot produce heat: no final energy, fuel or cost
  // Only ever held by a result record, never returned by a calculation: the record has not
  // been computed for the building as it is (a new project), or holds a heat demand computed
  // alone, without the final energy that belongs to it.
  NichtBerechnet,
  // A value of the building (a height, a count, the floor plan) or of the variant (a price)
  // lies outside the range it can have: its figures would rest on it.
  WerteAusserhalb,
  // The building has no climate region (a document that holds none): the climate file is
  // not at fault; the user picks a region on the project page.
  KeineKlimaregion,
};

std::string GetBerechnungsStatusText(BerechnungsStatus status);
