#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class Haus;
class Plane;
class Zone;

// Builds the 3D model of the building from its 2D input in one run: every generated surface
// and element record is thrown away, each roof adds its faces, gable walls and top ceilings,
// and then every zone its flat roof, basement walls, floor, storey walls and knee walls.
// Short-lived; the 3D view makes one for each rebuild.
class CHausGenerator {
 public:
  explicit CHausGenerator(Haus* haus);

  // 1 on success; 0 when a roof could add no surface or stands in part over no zone, or a
  // zone's surfaces could not be given element codes (more than 21 zones, 100 outline edges
  // or 100 storeys), which the callers warn about. The surfaces are made all the same. The
  // building keeps the outcome (Haus::DachFehlerhaft).
  std::int32_t GenerateHaus();

  // The outcome of the last generation, for a building read from a file, which does not store
  // it: whether the generator would fail on the building's zones and roofs. The building is
  // not changed but for that flag; one never generated (no surfaces) has nothing to fail.
  static void PruefeDach(Haus& haus);

  // Area (m²) of the horizontal section of zone z at height h, heights from the bottom of
  // the basement.
  double GetSchnittflaeche(double h, int z) const;

  // The steps of the current zone.
  void GenerateFlachdach();
  void GenerateKellerwaende();
  void GenerateBoden();
  void GenerateGeschosswaende();
  void GenerateDrempelwaende();

  // Number of surfaces each roof added, in roof-list order.
  const std::vector<std::int32_t>& GetDachergebnisse() const { return m_Dachflaechen; }

 private:
  // Walls of kind band between heights b and t along every outline edge; with element, each
  // gets a wall record (with the adjacent-space index when one is given).
  void GenerateWaende(int band, int geschoss, double b, double t, bool element, std::optional<int> angrenzung);
  // The surface of the current zone's one element of kind band (floor or flat roof): its codes
  // and the area of the zone's section at height hoehe. False, and the generation fails, when
  // the code cannot be formed.
  bool BandEbene(int band, double hoehe, Plane& ebene);
  // Whether every code the current zone needs can be formed.
  bool CodesPassen() const;
  double GetMassstab() const;

  Haus* m_pHaus;
  Zone* m_pZone = nullptr;
  std::int32_t m_nZone = -1;
  std::vector<std::int32_t> m_Dachflaechen;
  std::int32_t m_bErfolg = 1;
};
