/*
 * Derives direction, slope and area of a four-cornered surface from its corners, and stores it.
 * The angles start from GetNormale, with y pointing up: x and z of the normal give the azimuth, y
 * the inclination, and the sector and class methods sort these into steps of 45 degrees. Nothing
 * is cached, so changed corners count from the next call.
 */
#include "model/Plane.h"

#include <cmath>

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(Plane)

namespace {

// Degrees per radian as the surfaces have always used it (not 180/pi to full precision).
constexpr double kGradProRad = 57.29577957855229;
constexpr double kZweiPi = 2.0 * 3.14159265358979323846;

double Wrap360(double x) {
  if (x >= 360) x -= 360;
  if (x < 0) x += 360;
  return x;
}

}  // namespace

Punkt3D Plane::GetNormale() const {
  const Punkt3D& p0 = Ecken[0];
  const Punkt3D& p1 = Ecken[1];
  const Punkt3D& p2 = Ecken[2];
  const Punkt3D& p3 = Ecken[3];
  // Collapsed corners would make a zero edge; the diagonals (or a remaining edge) serve then.
  Punkt3D u, v;
  if (p1 == p0 || p2 == p3 || p0 == p3) {
    u = p3 - p1;
    v = p0 - p2;
  } else if (p1 == p3 || p2 == p0 || p1 == p2) {
    u = p3 - p1;
    v = p0 - p3;
  } else {
    u = p3 - p2;
    v = p1 - p2;
  }
  Punkt3D n = u.Cross(v);
  // Corner order has no influence once the normal has a height part; with y exactly 0 the normal
  // keeps the side that the order gives, and the azimuth follows it.
  if (n.y < 0) n *= -1.0;
  const double nn = n.Dot(n);
  if (nn < 1e-7) {
    // Too short to normalise (below about 0.0003): the result need not have length 1, and
    // GetNeigung answers 359 when its y exceeds 1.
    n *= 1e6;
  } else {
    n *= 1.0 / std::sqrt(nn);
  }
  return n;
}

bool Plane::IsSenkrecht() const { return std::fabs(GetNormale().y) <= 0.01; }

bool Plane::ContainsPunkt(const Punkt3D& p) const { return std::fabs(GetNormale().Dot(p - Ecken[3])) < 0.01; }

double Plane::GetAzimut(double nordwinkel) const {
  const Punkt3D n = GetNormale();
  const double r = std::sqrt(n.x * n.x + n.z * n.z);
  if (!(r > 0)) return -1;
  const double w = std::acos(n.x / r) * kGradProRad;
  // acos covers only 0..180, so the sign of z picks the half-turn: normal (0,0,-1) gives w = 90, a
  // = 270 and, with nordwinkel 0, -270 wrapped to 90.
  const double a = n.z >= 0 ? w : 360 - w;
  return Wrap360(nordwinkel - a);
}

double Plane::GetAzimutRad() const {
  const Punkt3D n = GetNormale();
  const double r = std::sqrt(n.x * n.x + n.z * n.z);
  if (!(r > 0)) return -1;
  const double w = std::acos(n.x / r);
  double a = n.z >= 0 ? w : kZweiPi - w;
  if (a >= kZweiPi) a -= kZweiPi;
  if (a < 0) a += kZweiPi;
  return a;
}

int Plane::GetOrientierung(double nordwinkel) const {
  // A horizontal surface (-1) becomes 359 and so falls into the north sector.
  const double x = Wrap360(GetAzimut(nordwinkel));
  if (x >= 337.5 || x < 22.5) return 0;
  return static_cast<int>((x - 22.5) / 45.0) + 1;
}

double Plane::GetNeigung() const {
  const double ny = GetNormale().y;
  if (!(std::fabs(ny) <= 1)) return 359;
  double x = std::asin(ny) * kGradProRad;
  if (x > 360) x -= 360;
  if (x < 0) x += 360;
  return x;
}

int Plane::GetNeigungsklasse() const {
  const double x = Wrap360(GetNeigung());
  // Sectors of 45 degrees centred on 0, 45, 90, ...: vertical, inclined, horizontal, ...
  static constexpr int kKlasse[8] = {0, 1, 2, 1, 0, 1, 2, 1};
  if (x >= 337.5 || x < 22.5) return 0;
  const int sektor = static_cast<int>((x - 22.5) / 45.0) + 1;
  return kKlasse[sektor > 7 ? 7 : sektor];
}

double Plane::GetFlaeche() const {
  Punkt3D a = Ecken[1], b = Ecken[0], c = Ecken[2], d = Ecken[3];
  if (b == d) {
    a = Ecken[0];
    b = Ecken[1];
    c = Ecken[3];
    d = Ecken[2];
  }
  // Each product is twice a triangle's area: with P0-P1 6 long, P3-P2 4 long and 3 apart, t1 is
  // 12, t2 is 18 and the area 15.
  const double t1 = (c - d).Cross(b - d).GetLaenge();
  // With P1 equal to P2 both products describe the same triangle, so the second is dropped.
  const double t2 = a == c ? 0.0 : (a - b).Cross(b - d).GetLaenge();
  return (t1 + t2) / 2;
}

void Plane::SetFlaeche(double a) {
  Ecken[0] = Punkt3D(0, 0, 1);
  Ecken[1] = Punkt3D(a, 0, 1);
  Ecken[2] = Punkt3D(a, 0, 0);
  Ecken[3] = Punkt3D(0, 0, 0);
}

Plane Plane::GetSkaliert(double f) const {
  Plane out(*this);
  const Punkt3D c = (Ecken[0] + Ecken[1] + Ecken[2] + Ecken[3]) * 0.25;
  // Lengths grow with the root of the area: f = 4 doubles each corner's distance from the
  // centroid. f must not be negative.
  const double s = std::sqrt(f);
  for (std::size_t i = 0; i < 4; ++i) out.Ecken[i] = c + (Ecken[i] - c) * s;
  return out;
}

void Plane::SetCodes(std::int32_t code, std::int32_t verknuepfung) {
  Traegercode = Ursprungscode = Code = code;
  Gaubencode = -1;
  Verknuepfungscode = verknuepfung;
}

void Plane::Serialize(Archive& ar) {
  for (Punkt3D& p : Ecken) p.Serialize(ar);
  ar.Serialize(Traegercode);
  ar.Serialize(Ursprungscode);
  ar.Serialize(Code);
  const int version = ar.IsStoring() ? 10 : ar.GetContext().version;
  if (version >= 3) {
    ar.Serialize(Gaubencode);
  } else {
    Gaubencode = -1;
  }
  if (version >= 4) {
    ar.Serialize(Verknuepfungscode);
  } else {
    // Relies on Traegercode having been read above.
    Verknuepfungscode = Traegercode;
  }
  if (version >= 2) {
    // Wert2 precedes Wert1 in the stored form; swapping the two lines would exchange the values of
    // existing documents.
    ar.Serialize(Wert2);
    ar.Serialize(Wert1);
  } else {
    Wert1 = kOhneFenster;
    Wert2 = 0;
  }
}
