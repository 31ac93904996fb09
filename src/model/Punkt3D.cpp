/*
 * Compares, measures, stores and rounds building points, treating each axis separately except for
 * the length.
 */
#include "model/Punkt3D.h"

#include <cmath>

#include "platform/Archive.h"
#include "platform/Zahlen.h"

ZAVI_REGISTER_PERSISTENT(Punkt3D)

bool Punkt3D::operator==(const Punkt3D& o) const {
  // Not a distance: offsets of 0.9e-9 on all three axes still match, though the points lie about
  // 1.56e-9 apart.
  return std::fabs(x - o.x) < 1e-9 && std::fabs(y - o.y) < 1e-9 && std::fabs(z - o.z) < 1e-9;
}

double Punkt3D::GetLaenge() const { return std::sqrt(x * x + y * y + z * z); }

void Punkt3D::Serialize(Archive& ar) {
  ar.Serialize(x);
  ar.Serialize(y);
  ar.Serialize(z);
}

Punkt3D RoundPunkt3D(const Punkt3D& p, int n) {
  return Punkt3D(RoundSignificant(p.x, n), RoundSignificant(p.y, n), RoundSignificant(p.z, n));
}
