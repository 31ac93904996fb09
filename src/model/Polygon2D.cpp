/*
 * Answers inside and area questions for a plan outline and collects its corners from building
 * surfaces. Building points enter by x and z, their height dropped, and pass through Find first,
 * so a corner shared by several surfaces is kept once.
 */
#include "model/Polygon2D.h"

#include <cmath>

#include "model/Linie2D.h"
#include "model/Plane.h"
#include "platform/Zahlen.h"

int Polygon2D::Contains(const Punkt2D& p, int mode) const {
  const int n = GetSize();
  if (n == 0) return 0;
  bool innen = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const Punkt2D& pi = m_punkte[static_cast<std::size_t>(i)];
    const Punkt2D& pj = m_punkte[static_cast<std::size_t>(j)];
    // Each edge owns its lower end but not its upper one, so a ray through a corner where the
    // outline passes on upwards counts once. Horizontal edges never match, which also keeps the
    // division from meeting zero.
    if (((pi.y <= p.y && p.y < pj.y) || (pj.y <= p.y && p.y < pi.y)) &&
        p.x < pi.x + (pj.x - pi.x) * (p.y - pi.y) / (pj.y - pi.y)) {
      innen = !innen;
    }
  }
  if (innen) return 1;
  if (mode == 1) {
    for (int i = 1; i < n; ++i) {
      const Linie2D kante(m_punkte[static_cast<std::size_t>(i - 1)], m_punkte[static_cast<std::size_t>(i)]);
      if (kante.ContainsPunkt(p)) return 1;
    }
  }
  return 0;
}

int Polygon2D::ContainsXZ(const Punkt3D& p, int mode) const { return Contains(Punkt2D(p.x, p.z), mode); }

double Polygon2D::GetFlaeche() const {
  const int n = GetSize();
  if (n < 3) return 0;
  double summe = 0;
  for (int i = 0; i < n; ++i) {
    const Punkt2D& a = m_punkte[static_cast<std::size_t>(i)];
    const Punkt2D& b = m_punkte[static_cast<std::size_t>((i + 1) % n)];
    summe += a.x * b.y - b.x * a.y;
  }
  return RoundSignificant(std::fabs(summe) / 2, 3);
}

bool Polygon2D::AddPunktXZ(const Punkt3D& p) {
  const Punkt2D q(p.x, p.z);
  if (Find(q) >= 0) return false;
  return Add(q);
}

void Polygon2D::SortEcken(int orientation) {
  SortiereUmErste([orientation](const Punkt2D& r, const Punkt2D& s, const Punkt2D& q) {
    // Cross product of r-s and s-q: r (0,0), s (1,0), q (1,1) give 1. Points in line with r give
    // 0, and neither then goes before the other.
    const double turn = (s.x - r.x) * (q.y - s.y) - (s.y - r.y) * (q.x - s.x);
    return orientation == 1 ? turn < 0 : turn > 0;
  });
}

bool Polygon2D::AddEcken(const Plane& plane) {
  bool added = false;
  for (const Punkt3D& e : plane.Ecken) {
    if (AddPunktXZ(e)) added = true;
  }
  return added;
}
