/*
 * Compares plan points by straight-line distance, derives length and direction from the
 * coordinates, and passes x and y through the archive.
 */
#include "model/Punkt2D.h"

#include <cmath>

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(Punkt2D)

namespace {
double Abstand(const Punkt2D& a, const Punkt2D& b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

bool Punkt2D::operator==(const Punkt2D& o) const { return Abstand(*this, o) <= 1e-4; }

bool Punkt2D::operator!=(const Punkt2D& o) const { return Abstand(*this, o) >= 1e-4; }

double Punkt2D::GetLaenge() const { return std::sqrt(x * x + y * y); }

Punkt2D Punkt2D::GetEinheitsvektor() const {
  const double l = GetLaenge();
  // The negated test also catches a NaN length, which l <= 0 would let through.
  if (!(l > 0)) return Punkt2D();
  return Punkt2D(x / l, y / l);
}

void Punkt2D::Serialize(Archive& ar) {
  ar.Serialize(x);
  ar.Serialize(y);
}
