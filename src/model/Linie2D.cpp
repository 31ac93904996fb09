/*
 * Places points against a plan segment and crosses two segments, working on the infinite lines
 * first and narrowing the answer to the segments afterwards.
 */
#include "model/Linie2D.h"

#include <cmath>

double Linie2D::GetAbstand(const Punkt2D& p) const {
  const Punkt2D d = B - A;
  const double l = d.GetLaenge();
  if (l < 1e-8) return -1;
  // t is the foot of the perpendicular as a fraction of A-B: A (0,0), B (4,0) and p (1,3) give 4 /
  // 16 = 0.25, so the foot is (1,0) and the distance 3.
  const double t = ((B.x - A.x) * (p.x - A.x) + (B.y - A.y) * (p.y - A.y)) / (l * l);
  return (p - (A + d * t)).GetLaenge();
}

int Linie2D::ContainsPunkt(const Punkt2D& p) const {
  const double abstand = GetAbstand(p);
  if (abstand < 0) return 0;
  const double a = (A - B).GetLaenge();
  const double b = (A - p).GetLaenge();
  const double c = (B - p).GetLaenge();
  if (std::fabs(abstand) >= 0.001) return 0;
  if (std::fabs(a - b) < 0.001 && std::fabs(a - c) < 0.001) return 1;
  // At an end point one distance equals a, so the strict comparison leaves the ends out.
  return (a > b && a > c) ? 1 : 0;
}

int Linie2D::Intersect(const Linie2D& other, Punkt2D& out) const {
  const Punkt2D& C = other.A;
  const Punkt2D& D = other.B;
  const double den = (D.y - C.y) * (B.x - A.x) - (D.x - C.x) * (B.y - A.y);
  if (std::fabs(den) < 1e-6) return -1;
  const double ua = ((D.x - C.x) * (A.y - C.y) - (D.y - C.y) * (A.x - C.x)) / den;
  const double ub = ((B.x - A.x) * (A.y - C.y) - (B.y - A.y) * (A.x - C.x)) / den;
  out = A + (B - A) * ua;
  return (ua >= 0 && ua <= 1 && ub >= 0 && ub <= 1) ? 1 : 0;
}
