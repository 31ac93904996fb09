#pragma once

#include <string>
#include <vector>

#include "model/Zone.h"

class Haus;
struct Zahlenstil;

// The values of the heights panel: storey count and heights of a zone and what its floor
// adjoins. Applying them writes the zone (or every zone) and, for the first zone, the
// building's default heights.
struct Hoehenwerte {
  int Vollgeschosse = 0;
  double Vollgeschosshoehe = 0;
  double Dachgeschosshoehe = 0;
  double Drempelhoehe = 0;
  double HoeheUeberGrund = 0;
  double Kellerhoehe = 0;
  int Bodenabschluss = DBoden::kBeheizt;
  double Dachhoehe = 0;

  static Hoehenwerte AusZone(const Zone& zone);
  void InZone(Zone& zone) const;

  // The attic storey is limited to 0 .. the building's knee wall plus roof height; then the
  // values go to zone index (alle: to every zone) and, for zone 0 or alle, the building's
  // defaults.
  void Anwenden(Haus& haus, int index, bool alle);

  // The values outside their range, as texts that name value and range, in the order of the
  // panel; the roof's heights only with a pitched roof (steil), whose fields the panel offers.
  std::vector<std::string> Befunde(bool steil, const Zahlenstil& stil) const;
};
