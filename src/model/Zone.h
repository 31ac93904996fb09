#pragma once

#include "model/DBoden.h"
#include "model/Punkt2DArray.h"
#include "platform/Persistent.h"

class Archive;

// One storey zone of the floor plan: its outline and its heights (m).
class Zone : public Persistent {
  ZAVI_PERSISTENT(Zone)

 public:
  int Id = 0;
  double Dachhoehe = 3.0;
  double Dachgeschosshoehe = 3.0;
  double Drempelhoehe = 0.0;
  double Vollgeschosshoehe = 2.5;
  int Vollgeschosse = 1;
  double Kellerhoehe = 2.5;  // 0: no basement
  double HoeheUeberGrund = 0.0;
  // The stored codes of Geschlossen: whether the outline has been closed in the plan input.
  static constexpr int kOffen = 0;
  static constexpr int kGeschlossen = 1;
  int Geschlossen = kOffen;
  int Wert1 = 0;
  int Wert2 = 0;
  int Wert3 = 0;
  int Wert4 = 0;
  // What the lowest floor adjoins ("Außenluft", "beheizt", "Erdreich", "unbeheizt + 2°C" ..
  // "unbeheizt + 8°C", the index of the heights panel's list): the floor's own codes,
  // DBoden::kAussenluft to DBoden::kUnbeheizt8K.
  int Bodenabschluss = DBoden::kBeheizt;
  int KellerBeheizt = 0;
  Punkt2DArray Umriss;

  Zone() = default;
  Zone(const Zone&) = default;
  Zone& operator=(const Zone&) = default;
  ~Zone() override = default;

  // The height above ground follows the integers in the stored form.
  void Serialize(Archive& ar) override;
};
