/*
 * Computes normal, area and line crossing of a polygon in space, and collects and orders its
 * corners. IntersectLinie takes its plane from GetNormale, while GetFlaeche works out its own from
 * the first three corners.
 */
#include "model/Polygon3D.h"

#include <cmath>

#include "model/Plane.h"
#include "platform/Zahlen.h"

Punkt3D Polygon3D::GetNormale() const {
  const int n = GetSize();
  if (n < 3) return Punkt3D();
  const Punkt3D& p0 = m_punkte[0];
  const Punkt3D& p1 = m_punkte[1];
  const Punkt3D& p2 = m_punkte[2];
  // Four or more points use the diagonals P1-P3 and P2-P0; points from the fifth on have no
  // influence on the normal.
  const Punkt3D u = n == 3 ? p2 - p1 : m_punkte[3] - p1;
  const Punkt3D v = p0 - p2;
  Punkt3D normale = u.Cross(v);
  if (normale.y < 0) normale *= -1.0;
  const double l = std::sqrt(normale.Dot(normale));
  if (l < 1e-7) {
    normale *= 1e6;
  } else {
    normale *= 1.0 / l;
  }
  return normale;
}

double Polygon3D::GetFlaeche() const {
  const int n = GetSize();
  if (n < 3) return 0;
  Punkt3D s;
  for (int i = 0; i + 1 < n; ++i) {
    s += m_punkte[static_cast<std::size_t>(i)].Cross(m_punkte[static_cast<std::size_t>(i + 1)]);
  }
  s += m_punkte[static_cast<std::size_t>(n - 1)].Cross(m_punkte[0]);

  const Punkt3D a = m_punkte[1] - m_punkte[0];
  const Punkt3D b = m_punkte[2] - m_punkte[0];
  const Punkt3D normale = a.Cross(b);
  const double l = normale.GetLaenge();
  double flaeche;
  // The plane is taken from the first three corners. When they lie on one line they give no
  // plane; the summed cross products then stand for it, as they are perpendicular to a planar
  // polygon and twice its area long.
  if (l > 1e-12 * a.GetLaenge() * b.GetLaenge() && l > 0) {
    // The part of s along the unit normal is twice the area: a flat 4 x 3 rectangle gives 24,
    // hence 12.
    flaeche = std::fabs((normale * (1.0 / l)).Dot(s)) / 2;
  } else {
    flaeche = s.GetLaenge() / 2;
  }
  return RoundSignificant(flaeche, 3);
}

bool Polygon3D::IntersectLinie(const Linie3D& line, Punkt3D& out) const {
  const Punkt3D normale = GetNormale();
  const Punkt3D richtung = line.B - line.A;
  const double den = normale.Dot(richtung);
  // Refuses a line parallel to the plane. Fewer than three points give a zero normal and end here
  // too, before m_punkte[0] is touched; the negated comparison also catches NaN.
  if (!(std::fabs(den) >= 1e-8)) return false;
  // t is not limited to 0..1, so the crossing may lie beyond A or B, and it is not checked against
  // the polygon's edges.
  const double t = normale.Dot(m_punkte[0] - line.A) / den;
  out = RoundPunkt3D(line.A + richtung * t, 3);
  return true;
}

void Polygon3D::SortEcken() {
  SortiereUmErste([](const Punkt3D& r, const Punkt3D& s, const Punkt3D& q) {
    // The turn is taken in plan (x and z), without regard to height.
    return (s.x - r.x) * (q.z - s.z) - (s.z - r.z) * (q.x - s.x) < 0;
  });
}

bool Polygon3D::AddEcken(const Plane& plane) {
  bool added = false;
  for (const Punkt3D& e : plane.Ecken) {
    if (Find(e) < 0 && Add(e)) added = true;
  }
  return added;
}
