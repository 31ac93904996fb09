#pragma once

#include <array>
#include <cstdint>

#include "model/ElementCode.h"
#include "model/Punkt3D.h"
#include "platform/Persistent.h"

// A planar surface of the building: four corners and the codes of the building element it
// stands for (see ElementCode.h). Surfaces of the surface list, of element records and of
// dormers are all of this kind. The north angle that the azimuth refers to is the building's
// and comes in as an argument.
class Plane : public Persistent {
  ZAVI_PERSISTENT(Plane)

 public:
  Plane() = default;
  Plane(const Plane&) = default;
  Plane& operator=(const Plane&) = default;
  ~Plane() override = default;

  const Punkt3D& GetEcke(int i) const { return Ecken.at(static_cast<std::size_t>(i)); }

  // Unit normal, pointing upwards or lying horizontal.
  Punkt3D GetNormale() const;
  bool IsSenkrecht() const;
  // p lies in the plane within 0.01 m.
  bool ContainsPunkt(const Punkt3D& p) const;
  // Degrees 0..360 against north; -1 for a horizontal surface.
  double GetAzimut(double nordwinkel) const;
  // Direction of the horizontal part of the normal in radians 0..2 pi, without the north
  // angle; -1 for a horizontal surface.
  double GetAzimutRad() const;
  // Sector 0..7 = N, NO, O, SO, S, SW, W, NW.
  int GetOrientierung(double nordwinkel) const;
  // Elevation of the normal in degrees: 0 vertical, 90 horizontal, 359 when the normal is
  // not a unit vector.
  double GetNeigung() const;
  // 0 vertical, 1 inclined, 2 horizontal.
  int GetNeigungsklasse() const;
  // Exact for triangles (two neighbouring corners equal) and for quadrilaterals whose edge
  // P2-P3 runs parallel to P0-P1, which is what the generator makes.
  double GetFlaeche() const;
  // Makes the surface a horizontal rectangle of area a (for typed-in areas); codes stay.
  void SetFlaeche(double a);
  // The codes of a surface of the building's own, not of a dormer: code as carrier, origin
  // and code, and the code it is linked to.
  void SetCodes(std::int32_t code, std::int32_t verknuepfung);
  // A copy scaled about the corner centroid so that its area is f times as large.
  Plane GetSkaliert(double f) const;

  int GetZone() const { return ElementCode::GetZone(Code); }
  std::int32_t GetTypCode() const { return ElementCode::GetTypCode(Code); }
  int GetTeilNummer() const { return ElementCode::GetTeilNummer(Code); }
  int GetGeschoss() const { return ElementCode::GetGeschoss(Code); }
  int GetNummer() const { return ElementCode::GetNummer(Code); }

  // Reads by the document version of the archive's context (fields of versions 2, 3, 4);
  // writes every field.
  void Serialize(Archive& ar) override;

  // The codes of Wert1 the program sets: whether the surface carries windows (the 3D view marks
  // it).
  static constexpr int kOhneFenster = 0;
  static constexpr int kMitFenster = 1;
  std::int32_t Wert1 = kOhneFenster;
  std::int32_t Wert2 = 0;
  std::array<Punkt3D, 4> Ecken{};
  std::int32_t Traegercode = -1;
  std::int32_t Ursprungscode = -1;
  std::int32_t Gaubencode = -1;
  std::int32_t Code = -1;
  std::int32_t Verknuepfungscode = -1;
};
