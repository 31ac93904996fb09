#pragma once

#include <array>
#include <cstdint>

#include "model/Plane.h"
#include "platform/Persistent.h"

class Archive;

// One dormer: its faces and the codes that tie it to the roof face it sits on. The faces are
// filled by the dormer input: 0 the dormer roof (corners: back left, back right, front right,
// front left), 1 the ceiling piece, 2 the front-wall part below the attic ceiling, 3 unused,
// 4 a cheek part, 5 the footprint on the roof face (back left, back right, front right, front
// left, the front corners at the foot of the front wall).
class Gaube : public Persistent {
  ZAVI_PERSISTENT(Gaube)

 public:
  static constexpr int AnzahlFlaechen = 6;

  std::array<Plane, AnzahlFlaechen> Flaechen{};
  std::int32_t Code = -1;               // 10000000 + running number
  std::int32_t Dachflaechencode = -1;   // element code of the roof face
  std::int32_t Dachtraegercode = -1;    // its bearing code
  std::int32_t Verknuepfungscode = -1;  // its linked code

  Gaube() = default;
  Gaube(const Gaube&) = default;
  Gaube& operator=(const Gaube&) = default;
  ~Gaube() override = default;

  // Area in m² of the horizontal section of the dormer at height h (3D y); 0 outside its
  // height range.
  double GetSchnittflaeche(double h) const;

  // Documents before version 4 carry no linked code: it then takes the roof face's code.
  void Serialize(Archive& ar) override;
};
