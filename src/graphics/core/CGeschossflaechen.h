#pragma once

class Haus;

// The reference floor area and the heated air volume of a building, from its floor plan, its
// storey heights and its roofs, as the 2D input view shows them after every change of a
// value. Floor areas are those of the outlines themselves, whatever the raster of the input
// and the pixel raster. Heights are measured from the bottom of the basement.
class CGeschossflaechen {
 public:
  explicit CGeschossflaechen(Haus& haus) : m_haus(haus) {}

  // Floor area (m²) of zone z at height h: the zone's outline below its eaves, the dormers
  // above them; 0 outside the zone's height range or for a zone that does not exist.
  double GetGeschossflaeche(double h, int z) const;
  // Reference floor area: heated basements, full storeys and the attic storey of heated
  // roofs; stored in the building and returned.
  double ComputeFlaechen();
  // Heated air volume: the gross heated volume times 0.8, or 0.76 for a small building of
  // type 0; stored in the building and returned.
  double ComputeVolumen();

 private:
  Haus& m_haus;
};
