#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "model/SanBauteilZeile.h"
#include "model/SanFensterZeile.h"
#include "model/SanHeizkesselZeile.h"
#include "renovation/core/SanKandidat.h"

// The catalogue could not be opened; what() is the text to show ("Database error: ...").
class SanQuellenFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where the optimiser takes its measures from: the renovation-measure catalogue in the
// program, plain rows in the tests. Every failure is thrown (any std::exception).
class SanMassnahmenQuelle {
 public:
  virtual ~SanMassnahmenQuelle() = default;

  // Opens the catalogue; throws SanQuellenFehler.
  virtual void Oeffne() = 0;

  // Flat-roof measures for a warm (1) or cold (0) roof.
  virtual std::vector<SanBauteilZeile> GetFlachdachZeilen(int warmdach) = 0;
  // Measures of a pitched roof, ceiling, wall or floor that offer at least one of the
  // placements the element allows (each flag 1 or 0).
  virtual std::vector<SanBauteilZeile> GetBauteilZeilen(SanArt art, int aussen, int innen, int zwischen) = 0;
  // Every window measure and every boiler.
  virtual std::vector<SanFensterZeile> GetFensterZeilen() = 0;
  virtual std::vector<SanHeizkesselZeile> GetHeizkesselZeilen() = 0;
};
